/*
 * Runs a bonus as a list of steps over time. Build makes a step of each target area and sorts its
 * cells by distance from the centre. Update counts down the travel to the next step, starts it,
 * and advances the steps that are active, which may overlap. The steps collect and push chips
 * through the path executor, while pictures and sounds go through the board and the sound bank.
 * Build has to come before the first Update, since an empty list counts as done.
 */
#include "Game/Level/Bonuses/BonusExecution.h"

#include "Core/Base/Math/Random.h"
#include "Core/Base/StringFormat.h"
#include "Game/Level/Board/TavrinBoard.h"
#include "Game/Level/Effects/ParticlesController.h"
#include "Game/Level/Execution/PathExecutor.h"
#include "Game/Shell/SoundBank.h"

#include <algorithm>

namespace {

/// Of a spreading blast, and of a chained bonus on its way.
constexpr float kSecondsPerCell = 0.14f;
// As long as the longest bolt that RandomBoltSeconds can draw, so the bonus is not done while an
// arm may still be showing.
constexpr float kLightningRunOutSeconds = 1.0f;
constexpr float kLightningSoundIntervalSeconds = 0.5f;
// Rounded length. Neighbours get no bolt, not even diagonal ones: their distance of 1.41 rounds to
// 1.
constexpr int kShortestLinkCells = 2;
/// How long the bolt between two areas lasts, compared with the arm of a lightning.
constexpr float kLinkTimeShare = 0.3f;

float RandomBoltSeconds() {
    return math::RandomFloat(0.6f, 1.0f);
}

// The straight-line distance. The root is taken of a whole number, so cells equally far away give
// the same float and can share a map key: offsets (3, 4) and (5, 0) both give 5.
float Distance(Cell from, Cell to) {
    const Cell offset = to - from;
    return math::Sqrt(static_cast<float>(offset.column * offset.column + offset.row * offset.row));
}

} // namespace

BonusExecution::Wavefront::Wavefront(Cell origin, const std::vector<Cell>& cells) {
    for (const Cell cell : cells) {
        mGroups[Distance(origin, cell)].push_back(cell);
    }
}

// Gives out at most one group a call and remembers its distance. mReached starts below zero so
// that the origin, at distance 0, is found too. With a full square around the origin and a reach
// of 1.5, successive calls give the groups at 0, 1 and 1.41, then null.
const std::vector<Cell>* BonusExecution::Wavefront::Advance(float reach) {
    const auto next = mGroups.upper_bound(mReached);
    if (next == mGroups.end() || next->first > reach) {
        return nullptr;
    }
    mReached = next->first;
    return &next->second;
}

void BonusExecution::Build(const BonusTargetList& targets) {
    mKind = targets.kind;
    for (const BonusArea& area : targets.areas) {
        // The first cell of a blast is its centre, so an area must have at least one blast cell.
        const Cell origin = area.blast.front();
        mSteps.push_back({origin, {origin, area.blast}, {origin, area.outline}, area.radius, area.arms});
    }
    // A single area leaves nothing to travel to, so it gets no meteor.
    if (mKind == BonusKind::ChainedBomb && mSteps.size() > 1) {
        mMeteor = mBoard.GetContext().upperParticles.PlayLooping("meteor", mExecutor.CellCentre(mSteps.front().origin));
    }
}

void BonusExecution::Update(float dt) {
    // Assumes the end, and an active step below takes it back. A step that finishes in this update
    // still counts as active, so the bonus is done one update later.
    mDone = mNextStep == mSteps.size();
    if (!mDone) {
        UpdateTravel(dt);
    }
    for (BonusStep& step : mSteps) {
        if (!step.active) {
            continue;
        }
        mDone = false;
        if (IsBomb()) {
            UpdateBomb(step, dt);
        } else {
            UpdateLightning(step, dt);
        }
    }
}

void BonusExecution::UpdateTravel(float dt) {
    // The timer starts at zero, so the first step begins in the first update.
    if (math::MoveTowards(mWaitTimer, dt, 0.0f)) {
        StartNextStep();
    }
    // The wait length is a divisor below. Starting the last step interrupts the meteor, after
    // which mNextStep no longer names a step to fly to.
    if (mMeteor && mWaitLength > 0.0f) {
        const math::Vector3 from = mExecutor.CellCentre(mSteps[mNextStep - 1].origin);
        const math::Vector3 to = mExecutor.CellCentre(mSteps[mNextStep].origin);
        // Three cells take 0.42 seconds; with 0.14 left the meteor is two thirds of the way.
        mMeteor.MoveTo(from + (to - from) * (1.0f - mWaitTimer / mWaitLength));
    }
}

void BonusExecution::StartNextStep() {
    BonusStep& step = mSteps[mNextStep++];
    step.active = true;
    if (IsBomb()) {
        // The effects are numbered from one: radius 0 plays blow_01 and radius 2 plays blow_03. A
        // lightning shows itself in UpdateLightning instead.
        mBoard.GetContext().upperParticles.Play(base::Format("blow_0%d", step.radius + 1),
                                                mExecutor.CellCentre(step.origin));
        SoundBank::Instance().Play(mKind == BonusKind::Bomb ? u"game_bonus_bomb" : u"game_bonus_chained_bomb");
    }
    // mNextStep has already moved on, so it names the step after the one just started. The way
    // there begins at once, while this step is still playing.
    if (mNextStep < mSteps.size()) {
        SetOut(step.origin, mSteps[mNextStep].origin);
    } else {
        mMeteor.Interrupt();
    }
}

void BonusExecution::SetOut(Cell from, Cell to) {
    const float distance = Distance(from, to);
    // Rounded to the nearest scene, with the stretch making up the rest: a distance of 3.16 plays
    // length 3 stretched by 1.05, and 8 plays length 6 stretched by 1.33.
    const int length = std::min(math::Truncate(distance + 0.5f), LightningBolts::kMaxLength);
    mWaitLength = distance * kSecondsPerCell;
    // The least length also keeps the stretch from dividing by zero.
    if (mKind == BonusKind::ChainedLightning && length >= kShortestLinkCells) {
        // Replaces the time by distance: a link takes 0.18 to 0.3 seconds however long it is, and
        // the next area is struck when its bolt ends.
        mWaitLength = kLinkTimeShare * RandomBoltSeconds();
        const math::Vector3 start = mExecutor.CellCentre(from);
        const math::Vector3 way = mExecutor.CellCentre(to) - start;
        mBoard.GetBolts().Play(mBoard.GetContext().movies, {.length = length,
                                                            .stretch = distance / static_cast<float>(length),
                                                            .start = start,
                                                            .radians = math::Atan2(way.y, way.x),
                                                            .seconds = mWaitLength});
        SoundBank::Instance().Play(u"game_bonus_chained_lightning");
    }
    mWaitTimer = mWaitLength;
}

void BonusExecution::UpdateBomb(BonusStep& step, float dt) {
    // Counts in cells, so that it can be compared with the distances in the wavefronts. One group
    // at most is taken per update, and a long frame is caught up in the following ones.
    step.clock += dt / kSecondsPerCell;
    if (const std::vector<Cell>* cells = step.blast.Advance(step.clock)) {
        for (const Cell cell : *cells) {
            mExecutor.CollectCell(cell, PathExecutor::Above::Holds);
        }
    }
    // Must be read before Advance, which marks the outline as started. When the blast first gets
    // to its outline, the chips at the blast's own cells are pushed as well; without an outline
    // nothing is pushed.
    const bool isFirstPush = !step.outline.HasStarted();
    if (const std::vector<Cell>* cells = step.outline.Advance(step.clock)) {
        if (isFirstPush) {
            PushAll(step.origin, step.blast);
        }
        Push(step.origin, *cells);
    }
    step.active = !step.blast.HasEnded() || !step.outline.HasEnded();
}

void BonusExecution::UpdateLightning(BonusStep& step, float dt) {
    // The first update strikes, and later ones just run out the clock. The centre belongs to the
    // blast, so the strike is sure to mark it as started.
    if (step.blast.HasStarted()) {
        step.active = !math::MoveTowards(step.clock, dt, kLightningRunOutSeconds);
        return;
    }
    // An unlimited reach empties the wavefront in one update, still from the nearest group
    // outward.
    while (const std::vector<Cell>* cells = step.blast.Advance(std::numeric_limits<float>::max())) {
        for (const Cell cell : *cells) {
            mExecutor.CollectCell(cell, PathExecutor::Above::Falls);
        }
    }
    PushAll(step.origin, step.outline);
    if (mKind == BonusKind::Lightning) {
        ShowArms(step);
        SoundBank::Instance().PlayThrottled(u"game_bonus_lightning", kLightningSoundIntervalSeconds);
    } else {
        mBoard.GetContext().upperParticles.Play("la_target2", mExecutor.CellCentre(step.origin));
    }
}

void BonusExecution::ShowArms(const BonusStep& step) {
    for (std::size_t arm = 0; arm < step.arms.size(); ++arm) {
        // An arm without cells must be skipped, because the bolt's scene is chosen by length minus
        // one. The arm's index counts quarter turns clockwise from the right, so arm 1 points
        // down.
        if (step.arms[arm] > 0) {
            mBoard.GetBolts().Play(mBoard.GetContext().movies, {.length = step.arms[arm],
                                                                .start = mExecutor.CellCentre(step.origin),
                                                                .radians = static_cast<float>(arm) * math::kPi / 2,
                                                                .seconds = RandomBoltSeconds()});
        }
    }
}

void BonusExecution::PushAll(Cell origin, const Wavefront& cells) {
    for (const auto& group : cells.GetGroups()) {
        Push(origin, group.second);
    }
}

void BonusExecution::Push(Cell origin, const std::vector<Cell>& cells) {
    for (const Cell cell : cells) {
        mExecutor.PushAway(origin, cell);
    }
}
