/*
 * Runs the leftover moves through a row of phases. It waits for the board to rest, picks the
 * target cells, launches meteors at intervals while moving those already out, and then waits until
 * the chips that were hit have changed. The source hears of each launch and each hit, and the
 * board supplies positions and closes the changes. Start must come before the updates, and the end
 * of the run resets the object just as Stop does.
 */
#include "Game/Level/Bonuses/MoviesToBonuses.h"

#include "Game/Level/Board/TavrinBoard.h"
#include "Game/Level/Effects/ParticlesController.h"
#include "Game/Level/Rules/RandomChoice.h"

#include <algorithm>

namespace {

constexpr float kLaunchIntervalSeconds = 0.3f;
constexpr float kPixelsPerSecond = 500.0f; ///< Along the straight line to the target.
constexpr math::Vector3 kLaunchLift = {0.0f, -100.0f, 0.0f};

/// A cubic Bezier curve that sets out upward and slows into its end.
math::Vector3 FlightPoint(const math::Vector3& start, const math::Vector3& end, float t) {
    // The last two control points are both the end, so their weights are added together and the
    // speed drops to zero there. At t = 0.5 the weights are 0.125, 0.375 and 0.5.
    const float rest = 1.0f - t;
    return start * (rest * rest * rest) + (start + kLaunchLift) * (3 * t * rest * rest) +
           end * (3 * t * t * rest + t * t * t);
}

} // namespace

void MoviesToBonuses::Start(TavrinBoard& board, MeteorSource& source, std::size_t movesLeft) {
    // Clears the launch count, timer and meteors of an earlier run.
    Stop();
    mBoard = &board;
    mSource = &source;
    mMovesLeft = movesLeft;
    mPhase = movesLeft > 0 ? Phase::Waiting : Phase::Done;
}

void MoviesToBonuses::Stop() {
    *this = {};
}

void MoviesToBonuses::Update(float dt) {
    if (mPhase == Phase::Waiting && !mBoard->IsExecuting()) {
        ChooseTargets();
        mPhase = Phase::Flying;
    }
    if (mPhase == Phase::Flying) {
        Launch(dt);
        for (Meteor& meteor : std::span(mMeteors).first(mLaunched)) {
            Fly(meteor, dt);
        }
        // Meteors not yet launched count as not landed, so the phase cannot end early. Without any
        // plain chips the list is empty and the test holds at once.
        if (std::ranges::all_of(mMeteors, &Meteor::landed)) {
            mPhase = Phase::Changing;
        }
    } else if (mPhase == Phase::Changing && !mBoard->IsAnyChipChanging()) {
        // The board has to be told first, because Stop forgets it.
        mBoard->FinishBonusChanges();
        Stop();
    }
}

void MoviesToBonuses::ChooseTargets() {
    std::vector<Cell> candidates = mBoard->FindPlainCells();
    mMeteors.resize(std::min(mMovesLeft, candidates.size()));
    for (std::size_t index = 0; index < mMeteors.size(); ++index) {
        // A partial shuffle, which gives distinct targets: with 20 candidates and 3 moves it draws
        // from 20, then 19, then 18.
        std::swap(candidates[index], candidates[index + RandomIndex(candidates.size() - index)]);
        mMeteors[index].target = candidates[index];
    }
}

void MoviesToBonuses::Launch(float dt) {
    // The timer starts at zero, so the first meteor leaves without a wait.
    if (mLaunched == mMeteors.size() || !math::MoveTowards(mLaunchTimer, dt, 0.0f)) {
        return;
    }
    mLaunchTimer = kLaunchIntervalSeconds;
    ParticlesController& particles = mBoard->GetContext().upperParticles;
    Meteor& meteor = mMeteors[mLaunched++];
    meteor.start = mSource->LaunchMeteor();
    meteor.effect = particles.PlayLooping("meteor", meteor.start);
    particles.Play("blow_01", meteor.start);
}

void MoviesToBonuses::Fly(Meteor& meteor, float dt) {
    if (meteor.landed) {
        return;
    }
    const math::Vector3 end = mBoard->CellCentre(meteor.target);
    // Progress runs from 0 to 1 by the straight distance: 1000 pixels take 2 seconds. The curve is
    // longer, so the meteor itself flies somewhat faster.
    meteor.landed = math::MoveTowards(meteor.progress, dt * kPixelsPerSecond / (end - meteor.start).Length(), 1.0f);
    meteor.effect.MoveTo(FlightPoint(meteor.start, end, meteor.progress));
    if (meteor.landed) {
        meteor.effect.StopLooping();
        mSource->OnMeteorHit(meteor.target);
    }
}
