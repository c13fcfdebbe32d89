#pragma once

#include "Core/Base/Delegate.h"
#include "Game/Level/Effects/StandingEffect.h"
#include "Game/Level/Layers/LayerFactory.h"
#include "Game/Level/SlotMachine/AnimationState.h"
#include "Game/Level/SlotMachine/SlotSymbol.h"

class SlotPrizeIcon;

/// The icon swells over its reel.
class ScaleState final : public AnimationState {
public:
    explicit ScaleState(SlotPrizeIcon& icon) : mIcon(icon) {}
    void Update(float seconds) override;

private:
    SlotPrizeIcon& mIcon;
};

/// The icon flies to the panel that it pays into.
class FlyState final : public AnimationState {
public:
    explicit FlyState(SlotPrizeIcon& icon) : mIcon(icon) {}
    void Update(float seconds) override;

private:
    SlotPrizeIcon& mIcon;
};

/// The prize of one reel on its way.
class SlotPrizeIcon {
public:
    using LandedCall = base::SharedPtr<base::Delegate0<void>>;

    /// It becomes a child of the machine's frame and starts over the back of its slot.
    LFResultEnum Init(file::ImageContainer& layout, layer::ImageLayer& frame, const layer::Layer& slotBack,
                      LandedCall landed);

    /// Calls off a flight that is under way.
    void SetSymbol(SlotSymbol symbol);
    void Fire();
    /// Ends the flight. A flash that is under way runs out.
    void Vanish();
    void Update(float seconds);

    /// Between its launch and the end of its flight.
    bool IsActive() const { return mState != nullptr; }
    /// Since it was the first to arrive, until the next spin.
    bool HasLanded() const { return mHasLanded; }
    const StandingEffect& GetFlash() const { return mFlash; }

private:
    friend class FlyState;
    friend class ScaleState;

    struct Look {
        LayerFactory::CreatedImage picture;
        math::Vector3 target;
    };

    Look& GetLook() { return mLooks[static_cast<std::size_t>(mSymbol)]; }
    void SetState(AnimationState* state);
    void Stop();
    void Land();

    layer::Layer mContainer;
    StandingEffect mFlash{"slot_flash", StandingEffect::Emitter::LoopMode::Sustain};
    std::array<Look, kSlotSymbols.size()> mLooks;
    SlotSymbol mSymbol = SlotSymbol::Time;
    math::Vector3 mStart;
    LandedCall mLanded;
    ScaleState mScaleState{*this};
    FlyState mFlyState{*this};
    AnimationState* mState = nullptr;
    float mStateProgress = 0.0f; ///< From 0 to 1.
    bool mHasLanded = false;
};
