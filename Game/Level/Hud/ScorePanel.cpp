/*
 * Keeps the running total and rewrites its centred, grouped text after each change.
 */
#include "Game/Level/Hud/ScorePanel.h"

#include "Core/Base/StringUtils.h"
#include "Game/Services.h"

namespace {

constexpr int kHighestScore = 999'999'999;

} // namespace

void FormatScore(int score, std::u16string& text) {
    constexpr std::size_t kGroupDigits = 3;
    text.clear();
    base::AppendDecimal(text, score);
    // Works from the right, so earlier insertions do not shift later ones: 1234567 becomes "1234
    // 567" at end 7, then "1 234 567" at end 4, and end 1 stops the loop.
    for (std::size_t end = text.size(); end > kGroupDigits; end -= kGroupDigits) {
        text.insert(end - kGroupDigits, 1, u' ');
    }
}

LFResultEnum ScorePanel::Init(file::ImageContainer& layout) {
    LF_TRY(LayerFactory::CreateImage(layout, u"time_score/score_back", this, mBackground));
    LF_TRY(LayerFactory::CreateText(layout, u"time_score/score", u"", this, mText));
    mText->SetFont(Services().fonts->medium);
    // Room for the longest total, so that no total allocates during play.
    FormatScore(kHighestScore, mShown);
    mText->ReserveText(mShown.size());
    ShowTotal();
    return LFResultEnum::Ok;
}

void ScorePanel::Add(int points) {
    // Limiting the points to the room that is left stops the total at the highest score without
    // overflow: 999 999 990 plus 50 adds only 9.
    mTotal += std::min(points, kHighestScore - mTotal);
    ShowTotal();
}

void ScorePanel::ShowTotal() {
    FormatScore(mTotal, mShown);
    mText->SetText(mShown);
    LayerFactory::CenterText(*mText, mText.info.rect);
    mText->SnapToPixels();
}
