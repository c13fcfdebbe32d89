#pragma once

// A seeded user who does whatever a mouse, a keyboard and a desktop allow, and waits for nothing. It aims at what can
// be clicked and draws real paths often enough to get everywhere. When it has closed the game, it starts it again.

#include "Tests/Game/Robustness/Screens.h"

#include <deque>
#include <random>
#include <set>

namespace test {

class Monkey {
public:
    struct Tally {
        long frames = 0;
        int moves = 0;
        int starts = 0;
        std::set<Screen> screens;
        std::set<GameFieldState> levelStates;
    };

    Monkey(GameDriver& game, unsigned seed) : mGame(game), mRandom(seed) {}

    /// Some hundred frames in one mood. It leaves the game running, with the focus, a device and no button held.
    void RunStretch();
    const Tally& GetTally() const { return mTally; }

private:
    struct Mood {
        /// The gestures that get on with the game: a path in a level, elsewhere the button that leads to one.
        int purposefulPercent;
        int framesPerUpset;
        float usualFrameSeconds;
    };

    int Below(std::size_t count) { return static_cast<int>(mRandom() % count); }
    bool OneIn(int count) { return Below(count) == 0; }
    template <class Items>
    auto Pick(const Items& items) {
        return *std::next(std::begin(items), Below(std::size(items)));
    }

    void StartGame();
    void RunFrame();
    void Step(float seconds);
    void TakeNote();
    void CalmDown();

    void PlanGesture();
    void PlanPath();
    void PlanStroke(const std::vector<math::Vector2>& points, Button button);
    void PlanKeys();
    void PlanWait(int frames);
    math::Vector2 AnyPoint();
    math::Vector2 AnyTarget();

    /// What the desktop does to a game, in the middle of any gesture.
    void Upset();
    void Recover();

    GameDriver& mGame;
    VirtualDesktop& mDesktop = mGame.GetDesktop();
    std::mt19937 mRandom;
    Mood mMood = {};
    std::deque<std::function<void()>> mPlan;
    std::vector<std::function<void()>> mRecoveries;
    bool mRunning = false;
    bool mWasExecuting = false;
    int mFramesToRecover = 0; ///< Those that may stay undrawn once an upset is over.
    Tally mTally;
};

} // namespace test
