/*
 * Fades the pause overlay in and out, and ends the pause once it has faded away. ShowWhilePaused
 * puts the frame up, Update moves one progress value towards 1 or 0 as mShowing tells, and a click
 * merely turns mShowing off. The shade and both texts take their alpha from that one value.
 */
#include "Game/Level/ShadowFrame.h"

#include "Core/Render/Graphics.h"
#include "Core/Widget/FrameManager.h"
#include "Game/Level/Easing.h"
#include "Game/Level/Layers/LayerFactory.h"
#include "Game/Level/Tables/PlayerProgress.h"
#include "Game/Shell/Game.h"

#include <utility>

namespace {

constexpr float kFadeSeconds = 0.8f;
constexpr float kHintDrop = 50.0f;
constexpr render::Color kShade = {0.0f, 0.03f, 0.12f, 0.5f};

} // namespace

LFResultEnum PauseShadow::Draw(render::Graphics& graphics) {
    const math::Rect& rect = GetRect();
    graphics.SetBlendMode(render::BlendMode::AlphaBlend);
    graphics.SetColor({kShade.r, kShade.g, kShade.b, GetAlpha()});
    graphics.FillRect(rect.x, rect.y, rect.width, rect.height);
    return LFResultEnum::Ok;
}

void PauseShadow::SetProgress(float progress) {
    // The shade eases up to an alpha of 0.5, while the texts follow the progress linearly to 1.
    SetAlpha(kShade.a * EaseInOutSine(progress));
}

ShadowFrame::ShadowFrame()
    : mShade(Services().game->GetGameArea()), mTitle(Services().fonts->large, LayerFactory::GuiText(u"Pause")),
      mHint(Services().fonts->small, LayerFactory::GuiText(u"PauseHint")) {
    SetListener(this);
    mShade.SetHitTestListener(this);
    GetLayer()->AddChild(mShade);

    const math::Vector2 center = mShade.GetRect().Center();
    mTitle.SetPosition({center.x, center.y});
    mHint.SetPosition({center.x, center.y + kHintDrop});
    for (layer::TextLayer* text : {&mTitle, &mHint}) {
        text->Center();
        text->SnapToPixels();
        // The texts lie over the shade and must not take its clicks.
        text->SetHitTestEnabled(false);
        GetLayer()->AddChild(*text);
    }
    ApplyProgress();
}

bool ShadowFrame::ShowWhilePaused() {
    if (!Services().progress->IsPaused()) {
        return false;
    }
    // The screen asks on each update, and the frame is added deferred; counting a future manager
    // keeps it from being added twice.
    if (GetPresentOrFutureManager() == nullptr) {
        mShowing = true;
        mPressed = false;
        IgnoreResult(Services().frames->ShowDialog(*this, widget::When::Deferred));
    }
    return true;
}

LFResultEnum ShadowFrame::Update(float seconds) {
    // A full fade takes 0.8 seconds, so an update of 0.2 seconds moves the progress by 0.25.
    const bool arrived = math::MoveTowards(mProgress, seconds / kFadeSeconds, mShowing ? 1.0f : 0.0f);
    ApplyProgress();
    if (!arrived || mShowing) {
        return LFResultEnum::Ok;
    }
    // Reached only when the fade-out is complete. The frame is kept, since its screen owns it and
    // will show it again.
    Services().progress->ClearPaused();
    return GetManager()->RemoveFrame(*this, widget::Disposal::Keep, widget::When::Deferred);
}

LFResultEnum ShadowFrame::OnMouseDown(const math::Vector3& /*point*/, input::MouseButton /*button*/) {
    mPressed = true;
    return LFResultEnum::Ok;
}

LFResultEnum ShadowFrame::OnMouseUp(const math::Vector3& /*point*/, input::MouseButton /*button*/) {
    // A release counts only after a press on the overlay, and uses that press up.
    if (std::exchange(mPressed, false)) {
        mShowing = false;
    }
    return LFResultEnum::Ok;
}

void ShadowFrame::ApplyProgress() {
    mShade.SetProgress(mProgress);
    mTitle.SetAlpha(mProgress);
    mHint.SetAlpha(mProgress);
}
