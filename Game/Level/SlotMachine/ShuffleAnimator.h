#pragma once

#include "Core/Base/Delegate.h"
#include "Game/Level/Layers/LayerFactory.h"
#include "Game/Level/SlotMachine/AnimationState.h"

#include <array>
#include <optional>

class ShuffleAnimator;

/// A reel's one spin: it fades in, rolls until it stops, and fades out when it is told to.
class ShuffleState final : public AnimationState {
public:
    explicit ShuffleState(ShuffleAnimator& reel) : mReel(reel) {}

    void StartFadeOut() { mPhase = Phase::FadingOut; }
    void Update(float seconds) override;

private:
    enum class Phase { FadingIn, Rolling, Stopped, FadingOut };

    ShuffleAnimator& mReel;
    Phase mPhase = Phase::FadingIn;
    float mAlpha = 0.0f;
};

/// One reel: a strip of icons that rolls down behind a window until the icon of its value is in the middle.
class ShuffleAnimator {
public:
    using StoppedCall = base::SharedPtr<base::Delegate1<ShuffleAnimator&, void>>;

    static constexpr int kLowestValue = 8;
    static constexpr int kHighestValue = 31;

    LFResultEnum Init(file::ImageContainer& layout, layer::Layer& parent, StoppedCall stopped);

    void Spin(int value);
    void FadeOut();
    void Hide();
    void Update(float seconds);

private:
    friend class ShuffleState;

    float GetDurationSeconds() const;
    void Scroll();

    LayerFactory::CreatedImage mBack;
    std::array<LayerFactory::CreatedImage, kHighestValue + 2> mIcons;
    StoppedCall mStopped;
    std::optional<ShuffleState> mState;
    int mValue = kLowestValue;
    float mProgressSeconds = 0.0f;
};
