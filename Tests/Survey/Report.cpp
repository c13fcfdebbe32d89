/*
 * Turns a list of plays into a CSV file, a Markdown table, an SVG chart and a list of missed aims.
 * All but the CSV rest on Tally, which picks the plays of one bot on a range of levels and
 * averages them, while Chart maps levels and percentages to pixels. Nothing is kept between calls.
 * A survey of only some levels or one bot is accepted: an empty Tally gives zeros, and the checks
 * let it pass.
 */
#include "Tests/Survey/Survey.h"

#include <cmath>
#include <ostream>

namespace survey {
namespace {

using Skill = test::Bot::Skill;

// The least share of plays that the attentive bot must win on each level.
constexpr int kLeastPercentWon = 90;
// The aims for three-star plays of the attentive bot in the first and last chapters; those between
// lie on a straight line.
constexpr int kFirstChapterPercent = 90;
constexpr int kLastChapterPercent = 35;
// In percentage points, upwards or downwards.
constexpr int kChapterTolerance = 7;
// An index from 0, so the limit for the aimless bot starts at the chapter shown as 3.
constexpr int kFirstChapterOfSkill = 2;
constexpr int kAimlessPercentLimit = 10;
// Bounds for the attentive bot's mean time on a level, both inclusive.
constexpr int kShortestSeconds = 60;
constexpr int kLongestSeconds = 240;

/// The plays of one bot on a run of levels.
class Tally {
public:
    static Tally OfLevel(std::span<const Play> plays, Skill skill, int levelIndex) {
        return {plays, skill, levelIndex, 1};
    }
    static Tally OfChapter(std::span<const Play> plays, Skill skill, int chapter) {
        return {plays, skill, chapter * kLevelsPerChapter, kLevelsPerChapter};
    }

    bool IsEmpty() const { return mPlays == 0; }
    // Each won play counts as 1, so 18 wins in 20 plays give 100 * 18 / 20 = 90.
    float PercentWon() const { return Mean(100.0f * mWon); }
    float PercentPerfect() const { return Mean(100.0f * mPerfect); }
    float MeanStars() const { return Mean(mStars); }
    float MeanSeconds() const { return Mean(mSeconds); }

private:
    Tally(std::span<const Play> plays, Skill skill, int firstLevel, int levels) {
        for (const Play& play : plays) {
            // The range is half open: the level at firstLevel + levels belongs to the next run.
            if (play.skill == skill && play.levelIndex >= firstLevel && play.levelIndex < firstLevel + levels) {
                ++mPlays;
                // One star is enough for a win.
                mWon += play.record.stars > 0 ? 1.0f : 0.0f;
                mPerfect += play.record.stars == kMaxStars ? 1.0f : 0.0f;
                mStars += static_cast<float>(play.record.stars);
                mSeconds += play.record.seconds;
            }
        }
    }

    // Without plays the mean is 0 instead of a division by zero. Callers that must tell this from
    // a true zero ask IsEmpty.
    float Mean(float sum) const { return IsEmpty() ? 0.0f : sum / static_cast<float>(mPlays); }

    int mPlays = 0;
    float mWon = 0.0f;
    float mPerfect = 0.0f;
    float mStars = 0.0f;
    float mSeconds = 0.0f;
};

/// Where the chart shows a level, which may be fractional, and a rate.
struct Chart {
    static constexpr float kWidth = 880;
    static constexpr float kHeight = 330;
    static constexpr float kLeft = 56;
    static constexpr float kBottom = 290;

    // Each level takes 5 pixels, so level index 10 starts at 56 + 50 = 106.
    static float X(float levels) { return kLeft + 5.0f * levels; }
    static float X(int levels) { return X(static_cast<float>(levels)); }
    // SVG's y axis points down, so the percentage is subtracted: 0% lies at 290 and 100% at 50.
    static float Y(float percent) { return kBottom - 2.4f * percent; }

    // The root element anchors text in the middle, so x is the center of the text, and y is its
    // baseline. The text is written unescaped and must be free of markup characters.
    static void WriteText(std::ostream& svg, float x, float y, const std::string& text, const char* fill = "#444") {
        svg << "<text x='" << x << "' y='" << y << "' fill='" << fill << "'>" << text << "</text>\n";
    }

    static void WriteAxes(std::ostream& svg) {
        for (int percent = 0; percent <= 100; percent += 25) {
            const float y = Y(static_cast<float>(percent));
            svg << "<path d='M" << kLeft << ' ' << y << 'H' << X(kLevelCount) << "' stroke='#ddd'/>\n";
            // The 4 pixels lower the baseline so that the label looks centered on its grid line.
            WriteText(svg, kLeft / 2, y + 4, std::to_string(percent) + "%");
        }
        for (int chapter = 0; chapter < kChapterCount; ++chapter) {
            svg << "<path d='M" << X(chapter * kLevelsPerChapter) << ' ' << Y(100) << 'V' << kBottom
                << "' stroke='#ddd'/>\n";
            WriteText(svg, Middle(chapter), kBottom + 22, "Chapter " + std::to_string(chapter + 1));
        }
    }

    // Draws the faint line by level first and the thick one by chapter over it. Levels and
    // chapters without plays appear at 0%.
    static void WriteCurve(std::ostream& svg, std::span<const Play> plays, Skill skill, const char* color) {
        svg << "<g fill='none' stroke='" << color << "'><polyline opacity='.45' points='";
        for (int level = 0; level < kLevelCount; ++level) {
            // The half puts the point in the middle of the level's column: level index 0 is drawn
            // at 56 + 2.5 = 58.5.
            svg << X(static_cast<float>(level) + 0.5f) << ',' << Y(Tally::OfLevel(plays, skill, level).PercentPerfect())
                << ' ';
        }
        svg << "'/>\n<polyline stroke-width='3' points='";
        for (int chapter = 0; chapter < kChapterCount; ++chapter) {
            svg << Middle(chapter) << ',' << Y(Tally::OfChapter(plays, skill, chapter).PercentPerfect()) << ' ';
        }
        svg << "'/></g>\n";
    }

    // The division is between integers, so an odd number of levels would put this half a level to
    // the left of the true middle.
    static float Middle(int chapter) { return X(chapter * kLevelsPerChapter + kLevelsPerChapter / 2); }
};

} // namespace

void WritePlays(std::span<const Play> plays, std::ostream& csv) {
    csv << "level,bot,seed,stars,seconds,spare\n";
    for (const Play& play : plays) {
        // The level is counted from 1, as the --only option takes it.
        csv << play.levelIndex + 1 << ',' << (play.skill == Skill::Aimless ? "aimless" : "attentive") << ','
            << play.seed << ',' << play.record.stars << ',' << play.record.seconds << ',' << play.record.limitToSpare
            << '\n';
    }
}

void WriteChapters(std::span<const Play> plays, std::ostream& markdown) {
    markdown
        << "| chapter | won | three stars | stars of 60 | seconds a level | aimless: won | aimless: three stars |\n"
           "|---|---|---|---|---|---|---|\n";
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        const Tally attentive = Tally::OfChapter(plays, Skill::Attentive, chapter);
        const Tally aimless = Tally::OfChapter(plays, Skill::Aimless, chapter);
        // These figures are rounded, but FindMissedAims compares the exact ones: 89.6% won is
        // shown as 90% and still misses an aim of 90.
        markdown << "| " << chapter + 1 << " | " << std::lround(attentive.PercentWon()) << "% | "
                 << std::lround(attentive.PercentPerfect()) << "% | "
                 << std::lround(attentive.MeanStars() * kLevelsPerChapter) << " | "
                 << std::lround(attentive.MeanSeconds()) << " | " << std::lround(aimless.PercentWon()) << "% | "
                 << std::lround(aimless.PercentPerfect()) << "% |\n";
    }
}

void WriteChart(std::span<const Play> plays, std::ostream& svg) {
    constexpr const char* kAttentiveColor = "#1b6f8a";
    constexpr const char* kAimlessColor = "#c2571a";
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << Chart::kWidth << "' height='" << Chart::kHeight
        << "' font-family='sans-serif' font-size='13' text-anchor='middle'>\n"
           "<rect width='100%' height='100%' fill='#fff'/>\n";
    Chart::WriteText(svg, 270, 28, "Plays that earn three stars, by level (thin) and by chapter (thick)");
    Chart::WriteText(svg, 690, 28, "attentive bot", kAttentiveColor);
    Chart::WriteText(svg, 800, 28, "aimless bot", kAimlessColor);
    // Later elements are painted over earlier ones, so the grid comes before the curves.
    Chart::WriteAxes(svg);
    Chart::WriteCurve(svg, plays, Skill::Attentive, kAttentiveColor);
    Chart::WriteCurve(svg, plays, Skill::Aimless, kAimlessColor);
    svg << "</svg>\n";
}

std::vector<std::string> FindMissedAims(std::span<const Play> plays) {
    std::vector<std::string> missed;
    // Adds a line for each condition that does not hold and goes on, so one run reports all
    // misses. The index is shown counted from 1.
    const auto require = [&missed](bool holds, const char* subject, int index, const char* complaint) {
        if (!holds) {
            missed.push_back(subject + std::to_string(index + 1) + complaint);
        }
    };
    for (int level = 0; level < kLevelCount; ++level) {
        // Levels that the attentive bot did not play are skipped, so a partial survey does not
        // fail for them.
        if (const Tally tally = Tally::OfLevel(plays, Skill::Attentive, level); !tally.IsEmpty()) {
            require(tally.PercentWon() >= kLeastPercentWon, "Level ", level, " is lost too often");
            // A single three-star play is enough.
            require(tally.PercentPerfect() > 0.0f, "Level ", level, " never gives three stars");
            require(tally.MeanSeconds() >= kShortestSeconds, "Level ", level, " is too short");
            require(tally.MeanSeconds() <= kLongestSeconds, "Level ", level, " is too long");
        }
    }
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        // The first chapter gets the fraction 0 and the last gets 1. With five chapters, the aims
        // would be 90, 76.25, 62.5, 48.75 and 35.
        const float aim = std::lerp(float{kFirstChapterPercent}, float{kLastChapterPercent},
                                    static_cast<float>(chapter) / (kChapterCount - 1));
        const Tally tally = Tally::OfChapter(plays, Skill::Attentive, chapter);
        // An aim of 90 accepts 83 to 97, both included.
        require(tally.IsEmpty() || std::abs(tally.PercentPerfect() - aim) <= kChapterTolerance, "Chapter ", chapter,
                " is off the curve");
        // Needs no test for emptiness: without aimless plays the rate is 0, which is below the
        // limit.
        require(chapter < kFirstChapterOfSkill ||
                    Tally::OfChapter(plays, Skill::Aimless, chapter).PercentPerfect() < kAimlessPercentLimit,
                "Chapter ", chapter, " takes no skill");
    }
    return missed;
}

} // namespace survey
