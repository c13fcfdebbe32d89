#pragma once

#include "Game/Level/Effects/LoopingEffect.h"
#include "Game/Level/Layers/LayerFactory.h"

class ParticlesController;

class TimeLineListener {
public:
    virtual ~TimeLineListener() = default;

    /// Once each time that the time runs out.
    virtual void OnTimeOver() = 0;
};

/// The bar of a level's limit, its time or its moves. A counter with the number that is left slides down it.
class TimeLine final : public layer::Layer {
public:
    TimeLine(TimeLineListener& listener, ParticlesController& particles)
        : mTimeListener(listener), mParticles(particles) {}

    LFResultEnum InitTime(file::ImageContainer& layout, float seconds);
    LFResultEnum InitMoves(file::ImageContainer& layout, int moves);

    void Update(float seconds);
    /// Holds the time.
    void SetPaused(bool paused) { mPaused = paused; }

    /// Each does nothing on a bar of the other kind.
    void SpendMove();
    void AddMoves(int moves);
    void AddTime(float seconds);

    /// The sparks that run up and down beneath the counter.
    void StartEffect();
    void StopEffect() { mEffect.Interrupt(); }

    bool IsTimeMode() const { return mTimeMode; }
    bool IsUsedUp() const { return mLeft <= 0.0f; }
    bool IsOutOfMoves() const { return !mTimeMode && IsUsedUp(); }
    int GetMovesLeft() const { return mTimeMode ? 0 : math::Truncate(mLeft); }
    float GetTimeLeft() const { return mTimeMode ? mLeft : 0.0f; }
    math::Vector3 CounterCentre() const;
    const layer::TextLayer& GetNumber() const { return mNumber; }

private:
    /// The bar's fill, cut off at the top.
    class EffectLayer final : public layer::ImageLayer {
    public:
        void SetCut(float height) { mCutHeight = height; }

    private:
        LFResultEnum DrawSelf(render::Graphics& graphics) override;

        float mCutHeight = 0.0f;
    };

    LFResultEnum Build(file::ImageContainer& layout, float limit);
    void Add(float amount);
    void CountDown(float seconds);
    void UpdateWarning(float seconds);
    void StopWarning();
    void ShowNumber();
    void MoveCounter(float distance);
    void MoveEffect(float seconds);
    math::Vector3 GetEffectPosition() const { return {mBar.GetRect().Center().x, mEffectY}; }

    TimeLineListener& mTimeListener;
    ParticlesController& mParticles;
    LayerFactory::CreatedImage mBar;
    EffectLayer mFill;
    LayerFactory::CreatedImage mCounter;
    layer::TextLayer mNumber;
    LayerFactory::CreatedImage mTopFrame;

    bool mTimeMode = false;
    /// Seconds, or whole moves.
    float mLeft = 0.0f;
    float mMaximum = 0.0f;
    int mShownNumber = -1;
    bool mPaused = false;
    bool mTimeOverReported = false;
    /// The number pulses red from ten seconds left until time that is added lifts it above them.
    bool mWarning = false;
    float mWarningPhase = 0.0f;

    LoopingEffect mEffect;
    float mEffectY = 0.0f;
    bool mEffectFalling = false;
};
