#pragma once

#include "Game/Level/Effects/LoopingEffect.h"
#include "Game/Level/Rules/BonusTargets.h"

#include <map>

class PathExecutor;
class TavrinBoard;

/// Plays one bonus: it strikes its areas in turn, travelling from each to the next. A bomb's blast spreads from its
/// centre; a lightning takes its whole cross at once.
class BonusExecution {
public:
    BonusExecution(PathExecutor& executor, TavrinBoard& board) : mExecutor(executor), mBoard(board) {}

    void Build(const BonusTargetList& targets);
    void Update(float dt);
    bool IsDone() const { return mDone; }

private:
    /// Cells by their distance from a step's origin, taken from the nearest outward.
    class Wavefront {
    public:
        Wavefront(Cell origin, const std::vector<Cell>& cells);

        bool HasStarted() const { return mReached >= 0.0f; }
        bool HasEnded() const { return mGroups.upper_bound(mReached) == mGroups.end(); }
        /// The cells at the next distance if that is within reach, else null.
        const std::vector<Cell>* Advance(float reach);
        const std::map<float, std::vector<Cell>>& GetGroups() const { return mGroups; }

    private:
        std::map<float, std::vector<Cell>> mGroups;
        float mReached = -1.0f;
    };

    struct BonusStep {
        Cell origin;
        Wavefront blast;
        Wavefront outline;
        int radius;
        std::array<int, kLightningArms.size()> arms;
        /// For a bomb the cells that its blast has spread; for a lightning the seconds since it struck.
        float clock = 0.0f;
        bool active = false;
    };

    bool IsBomb() const { return mKind == BonusKind::Bomb || mKind == BonusKind::ChainedBomb; }

    void UpdateTravel(float dt);
    void StartNextStep();
    void SetOut(Cell from, Cell to);

    void UpdateBomb(BonusStep& step, float dt);
    void UpdateLightning(BonusStep& step, float dt);
    void ShowArms(const BonusStep& step);
    void PushAll(Cell origin, const Wavefront& cells);
    void Push(Cell origin, const std::vector<Cell>& cells);

    PathExecutor& mExecutor;
    TavrinBoard& mBoard;
    BonusKind mKind = BonusKind::None;
    std::vector<BonusStep> mSteps;
    std::size_t mNextStep = 0;
    float mWaitTimer = 0.0f;
    float mWaitLength = 0.0f;
    LoopingEffect mMeteor;
    bool mDone = false;
};
