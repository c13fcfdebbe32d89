/*
 * Carries a prize symbol from its reel to the panel it pays into, in two timed steps. Fire() shows
 * the picture and enters the swelling state, which hands over to the flight; Land() then tells the
 * machine and starts the flash. Both states work on the icon's shared mStateProgress, which
 * SetState() resets at each change.
 */
#include "Game/Level/SlotMachine/SlotPrizeIcon.h"

namespace {

using EffectState = StandingEffect::Emitter::State;

constexpr float kSwellSeconds = 0.5f;
constexpr float kSwellBy = 0.4f;
constexpr float kFlightSeconds = 1.0f;
constexpr float kColumnShift = 2.0f;

} // namespace

// After 0.25 s the progress is 0.5 and the scale 1.2. The icon keeps its full 1.4 in flight, until
// the next Fire() resets it.
void ScaleState::Update(float seconds) {
    const bool swollen = math::MoveTowards(mIcon.mStateProgress, seconds / kSwellSeconds, 1.0f);
    mIcon.mContainer.SetScaleXY(1.0f + kSwellBy * mIcon.mStateProgress);
    if (swollen) {
        mIcon.SetState(&mIcon.mFlyState);
    }
}

// With a start at x 100 and a target at x 300, 0.25 s of flight puts the icon at x 150.
void FlyState::Update(float seconds) {
    const bool landed = math::MoveTowards(mIcon.mStateProgress, seconds / kFlightSeconds, 1.0f);
    mIcon.mContainer.SetPosition(mIcon.mStart + (mIcon.GetLook().target - mIcon.mStart) * mIcon.mStateProgress);
    if (landed) {
        mIcon.Land();
    }
}

LFResultEnum SlotPrizeIcon::Init(file::ImageContainer& layout, layer::ImageLayer& frame, const layer::Layer& slotBack,
                                 LandedCall landed) {
    mLanded = std::move(landed);
    frame.AddChild(mContainer);
    mContainer.AddChild(mFlash);
    for (const SlotSymbol symbol : kSlotSymbols) {
        Look& look = mLooks[static_cast<std::size_t>(symbol)];
        base::ImageInfo panel;
        LF_TRY(LayerFactory::CreateImage(layout, LayersOf(symbol).icon, &mContainer, look.picture));
        LF_TRY(LayerFactory::FindLayer(layout, LayersOf(symbol).paysInto, panel));
        LayerFactory::CenterOnOrigin(look.picture);
        look.picture->SetVisible(false);
        // The container is the frame's child, so the target is relative to the frame: a panel
        // centre at x 500 and a frame at x 120 give 380.
        look.target = LayerFactory::WholeCenter(panel.rect) - frame.GetPosition();
    }
    const float halfIcon = math::Floor(mLooks.front().picture->GetWidth() / 2);
    mStart = {slotBack.GetX() - frame.GetX() + halfIcon + kColumnShift, math::Floor(frame.GetHeight() / 2)};
    mContainer.SetPosition(mStart);
    mFlash.SetState(EffectState::Interrupting);
    return LFResultEnum::Ok;
}

// Stop() hides the picture that mSymbol picks, so it must run before the symbol changes, or the
// old picture would stay visible.
void SlotPrizeIcon::SetSymbol(SlotSymbol symbol) {
    Stop();
    mHasLanded = false;
    mSymbol = symbol;
}

void SlotPrizeIcon::Fire() {
    mContainer.SetPosition(mStart);
    mContainer.SetScaleXY(1.0f);
    GetLook().picture->SetVisible(true);
    // A stopped flash that is interrupted plays its bursts once; one that is still under way runs out.
    mFlash.SetState(EffectState::Interrupting);
    SetState(&mScaleState);
}

void SlotPrizeIcon::Vanish() {
    Stop();
    mFlash.SetState(EffectState::Interrupting);
}

void SlotPrizeIcon::Update(float seconds) {
    mFlash.Update(seconds);
    if (mState != nullptr) {
        mState->Update(seconds);
    }
}

void SlotPrizeIcon::SetState(AnimationState* state) {
    mState = state;
    mStateProgress = 0.0f;
}

void SlotPrizeIcon::Stop() {
    SetState(nullptr);
    GetLook().picture->SetVisible(false);
}

void SlotPrizeIcon::Land() {
    // The machine ends every flight, this one's included, before this icon flashes where it has arrived.
    mLanded->Invoke();
    SetState(nullptr);
    mHasLanded = true;
    // Vanish(), reached through the delegate, has just set the flash to Interrupting, so it can
    // start only now. The container still stands at the target.
    mFlash.SetState(EffectState::Playing);
}
