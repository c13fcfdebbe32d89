/*
 * Plays a level as a simulated player and finds the cheapest upgrade to buy. PlayLevel runs the
 * game frame by frame and, when a move is due, traces the path that ChoosePath returns. ChoosePath
 * lets a PathWalker search from every cell and keeps the path with the highest worth, which comes
 * from a Judge or, for aimless play, from random numbers. The walker and ChoosePath draw on the
 * same generator.
 */
#include "Tests/Support/Bot.h"

#include "Game/Level/Chips/TavrinChip.h"
#include "Game/Level/GameScreen.h"
#include "Game/Level/Rules/FigureTable.h"
#include "Game/Level/Tables/GameConfig.h"

#include <algorithm>

namespace test {
namespace {

constexpr BoardSize kBoardSize = {8, 8};
/// What a person finds and draws in the time of one move.
constexpr std::size_t kLongestPath = 9;
// Shared by all branches from one start, so a move tries at most 64 * 24 = 1536 steps.
constexpr int kStepsTriedFromEachChip = 24;
constexpr float kChipsPerBlast = 9.0f;

/// What a path would bring, by the kind of quest that it counts for.
using Gains = std::array<float, kQuestKindCount>;

float& At(Gains& gains, QuestKind kind) {
    return gains[static_cast<std::size_t>(kind)];
}

/// Weighs paths against the open quests of a level.
class Judge {
public:
    explicit Judge(const GameField& field) : mField(field) {}

    // Each quest adds the share of its target that the path would bring, weighted by how much is
    // missing. With a target of 20, 10 missing and a gain of 5 that is 5 / 20 * (0.2 + 0.5) =
    // 0.175. The tiny worth of any chip decides between paths that help no quest.
    float Rate(const std::vector<Cell>& path) const {
        constexpr float kUrgencyOfNearlyDone = 0.2f;
        constexpr float kWorthOfAnyChip = 1e-4f;
        Gains gains = Foresee(path);
        float worth = kWorthOfAnyChip * At(gains, QuestKind::AnyChips);
        for (const Quests::Quest& quest : mField.GetQuestPanel().GetQuests()) {
            const auto target = static_cast<float>(quest.target);
            const auto missing = static_cast<float>(quest.target - quest.progress);
            worth += std::min(At(gains, quest.kind), missing) / target * (kUrgencyOfNearlyDone + missing / target);
        }
        return worth;
    }

private:
    // The score and the slot share are worked out from the chip counts, so they come after the
    // path's chips, bonuses and figures.
    Gains Foresee(const std::vector<Cell>& path) const {
        Gains gains = {};
        for (const Cell cell : path) {
            const TavrinChip& chip = *mField.GetBoard().ChipAt(cell);
            if (chip.IsBonus()) {
                AddBonus(gains, chip.GetBonusKind(), 1.0f);
            } else {
                At(gains, QuestKind::AnyChips) += 1;
                At(gains, QuestOf(chip.GetChipColor())) += 1;
            }
        }
        for (const PathFigure& figure : FigureTable::Detect(path, mField.GetShapePanel().GetEnabledKinds())) {
            // A quarter of a bonus, less a little for having to collect it yet.
            constexpr float kBonusPerFigure = 0.2f;
            At(gains, QuestKind::AnyFigure) += 1;
            At(gains, QuestOf(figure.kind)) += 1;
            AddBonus(gains, FigureTable::BonusOf(figure.kind), kBonusPerFigure);
        }
        const float chips = At(gains, QuestKind::AnyChips);
        // Three chips give 3 * (25 + 15) = 120.
        At(gains, QuestKind::Score) = chips * (25.0f + 5.0f * chips);
        At(gains, QuestKind::Slot) = ShareOfSpin(gains);
        return gains;
    }

    // Reckons every kind of bonus as a blast of 9 chips spread evenly over the colours; a count of
    // 0.2 adds 1.8 chips.
    static void AddBonus(Gains& gains, BonusKind kind, float count) {
        At(gains, QuestKind::AnyBonus) += count;
        At(gains, QuestOf(kind)) += count;
        At(gains, QuestKind::AnyChips) += count * kChipsPerBlast;
        for (int color = 1; color <= kChipColorCount; ++color) {
            At(gains, QuestOf(static_cast<ChipColor>(color))) += count * kChipsPerBlast / kChipColorCount;
        }
    }

    // Counts only chips that a slot still lacks: 5 of a colour with 3 missing add 3 / 60 = 0.05.
    // Without a machine the share is 0.
    float ShareOfSpin(Gains& gains) const {
        constexpr float kChipsPerSpin = 60.0f;
        float charge = 0.0f;
        if (const SlotMachine* machine = mField.GetSlotMachine()) {
            for (const ColorSlot& slot : machine->GetSlots()) {
                charge += std::min(At(gains, QuestOf(slot.GetColour())), static_cast<float>(slot.GetMissing()));
            }
        }
        return charge / kChipsPerSpin;
    }

    const GameField& mField;
};

/// Follows chips of one colour from a start, depth first, for as long as its patience lasts.
class PathWalker {
public:
    using Visit = std::function<void(const std::vector<Cell>&)>;

    PathWalker(const TavrinBoard& board, std::size_t longest, std::minstd_rand& random, Visit visit)
        : mBoard(board), mLongest(longest), mRandom(random), mVisit(std::move(visit)) {}

    void WalkFrom(Cell start) {
        mPatience = kStepsTriedFromEachChip;
        Walk(start, ChipColor::None);
    }

private:
    // Bounds are tested before the chip is read, and patience last, so only matching chips use it
    // up. Every prefix that is long enough is visited, not just the full path. The visitor gets
    // the walker's own vector, which changes after the call, so it must copy what it keeps.
    void Walk(Cell cell, ChipColor color) {
        if (!kBoardSize.Contains(cell) || std::count(mPath.begin(), mPath.end(), cell) != 0) {
            return;
        }
        const ChipColor own = mBoard.ChipAt(cell)->GetChipColor();
        if (!CodesMatch(MatchCodeOf(own), MatchCodeOf(color)) || mPatience-- <= 0) {
            return;
        }
        mPath.push_back(cell);
        if (mPath.size() >= kMinPathLength) {
            mVisit(mPath);
        }
        // A random first direction keeps the limited patience from always being spent on the same
        // side.
        const std::size_t firstWay = mRandom();
        for (std::size_t way = 0; way < kDirections.size() && mPath.size() < mLongest; ++way) {
            // The first coloured chip fixes the colour; a chip without one passes on the colour so
            // far.
            Walk(cell + kDirections[(firstWay + way) % kDirections.size()], own != ChipColor::None ? own : color);
        }
        mPath.pop_back();
    }

    const TavrinBoard& mBoard;
    std::size_t mLongest;
    std::minstd_rand& mRandom;
    Visit mVisit;
    std::vector<Cell> mPath;
    int mPatience = 0;
};

} // namespace

PlayRecord Bot::PlayLevel(Drawing drawing) {
    constexpr float kLongestLevelSeconds = 3600.0f;
    const GameField& field = mGame.GetField();
    layer::Layer& screen = *mGame.FindFrame<GameScreen>()->GetLayer();
    PlayRecord record;
    float nextMoveSeconds = 0.0f;
    mGame.SetFrameSeconds(kFrameSeconds);
    const auto playFrame = [&] {
        record.seconds += kFrameSeconds;
        if (record.limitToSpare < 0.0f && field.GetQuestPanel().AreAllDone()) {
            record.limitToSpare =
                field.GetTimeLine().GetTimeLeft() + static_cast<float>(field.GetTimeLine().GetMovesLeft());
        }
        if (field.GetState() != GameFieldState::Playing) {
            // Pushes the move ahead until play begins, so the first one comes a full
            // kSecondsPerMove after that.
            nextMoveSeconds = record.seconds + kSecondsPerMove;
        } else if (record.seconds >= nextMoveSeconds && !field.GetBoard().IsExecuting() &&
                   !field.GetBoard().IsInputBlocked()) {
            // The pointer's whole way takes no time of its own: that is counted in the pause between the moves.
            mGame.SetFrameSeconds(0.0f);
            // Shown for the trace in either drawing mode; the mode's own choice is set again
            // below.
            screen.SetVisible(true);
            mGame.TracePath(ChoosePath());
            mGame.Release();
            mGame.SetFrameSeconds(kFrameSeconds);
            nextMoveSeconds = record.seconds + kSecondsPerMove;
        }
        screen.SetVisible(drawing == Drawing::EveryFrame);
        return field.GetState() == GameFieldState::Outro;
    };
    mGame.Await(playFrame, "the level's end", kLongestLevelSeconds);
    screen.SetVisible(true);
    record.stars = CountStars();
    return record;
}

int Bot::CountStars() const {
    LevelResult result;
    mGame.GetField().GetQuestPanel().FillResult(result);
    return result.stars;
}

std::vector<Cell> Bot::ChoosePath() {
    const GameField& field = mGame.GetField();
    const Judge judge(field);
    // A lazy bot plays for the quests until it has a star, then picks at random.
    const bool aimless = mSkill == Skill::Aimless || (mSkill == Skill::Lazy && CountStars() > 0);
    std::vector<Cell> best;
    // A start below 0 lets a path of worth 0 win; with no path at all the result is empty.
    float bestWorth = -1.0f;
    PathWalker walker(
        field.GetBoard(), aimless ? kMinPathLength : kLongestPath, mRandom, [&](const std::vector<Cell>& path) {
            if (const float worth = aimless ? static_cast<float>(mRandom()) : judge.Rate(path); worth > bestWorth) {
                bestWorth = worth;
                best = path;
            }
        });
    for (const Cell cell : kBoardSize) {
        walker.WalkFrom(cell);
    }
    return best;
}

// Compares the price of the next level of each kind numbered below Luck, so Luck itself is not
// offered. Kinds at the top level are left out, the lower number wins a tie, and the result is
// empty when no kind is left.
std::optional<UpgradeOffer> FindNextUpgrade() {
    std::optional<UpgradeOffer> cheapest;
    for (int number = 0; number < static_cast<int>(UpgradeKind::Luck); ++number) {
        const auto kind = static_cast<UpgradeKind>(number);
        if (const int level = Services().progress->GetUpgradeLevel(kind); level < kMaxUpgradeLevel) {
            const int price = Services().config->GetUpgrades().GetCost(kind, level + 1);
            if (!cheapest || price < cheapest->price) {
                cheapest = {kind, price};
            }
        }
    }
    return cheapest;
}

} // namespace test
