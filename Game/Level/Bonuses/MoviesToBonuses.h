#pragma once

#include "Game/Level/Effects/LoopingEffect.h"
#include "Game/Level/Kinds.h"

#include <vector>

class TavrinBoard;

/// The level that the meteors are launched from and that their hits are reported to.
class MeteorSource {
public:
    virtual ~MeteorSource() = default;

    /// Spends a move, and returns the point at which the counter stood.
    virtual math::Vector3 LaunchMeteor() = 0;
    /// Starts the change of the cell's plain chip into a bonus chip.
    virtual void OnMeteorHit(Cell cell) = 0;
};

/// Turns the moves left over at the end of a level into meteors, each of which makes a bonus chip of a plain chip.
/// There are never more meteors than plain chips.
class MoviesToBonuses {
public:
    /// The first meteor waits for a move that is still running. Both are borrowed until Stop or the end.
    void Start(TavrinBoard& board, MeteorSource& source, std::size_t movesLeft);
    /// Puts out the meteors in flight; for a restart.
    void Stop();

    void Update(float dt);
    /// Every meteor has landed and its chip has changed.
    bool IsDone() const { return mPhase == Phase::Done; }

private:
    enum class Phase { Waiting, Flying, Changing, Done };

    struct Meteor {
        Cell target;
        math::Vector3 start;
        LoopingEffect effect;
        float progress = 0.0f;
        bool landed = false;
    };

    void ChooseTargets();
    void Launch(float dt);
    void Fly(Meteor& meteor, float dt);

    TavrinBoard* mBoard = nullptr;
    MeteorSource* mSource = nullptr;
    std::size_t mMovesLeft = 0;
    std::vector<Meteor> mMeteors;
    std::size_t mLaunched = 0;
    float mLaunchTimer = 0.0f;
    Phase mPhase = Phase::Done;
};
