#include "Game/Shell/Dialogs/FadeFrame.h"

#include "Core/Widget/FrameManager.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"

namespace {

constexpr float kFadeSeconds = 0.8f;

} // namespace

LFResultEnum FadeFrame::Update(float seconds) {
    if (math::MoveTowards(mProgress, seconds / kFadeSeconds, mShowing ? 1.0f : 0.0f) && !mShowing) {
        // At once, so that a dialog which opens later in this update gets a new backdrop.
        return GetManager()->RemoveFrame(*this, widget::Disposal::Delete, widget::When::Now);
    }
    return LFResultEnum::Ok;
}

LFResultEnum FadeFrame::PreDraw(render::Graphics& graphics, layer::Layer& /*layer*/) {
    mShade.SetRect(GetRect());
    mShade.SetProgress(mProgress);
    return mShade.Draw(graphics);
}

LFResultEnum FadeFrame::OnRemovedFromManager() {
    return mNavigator.OnBackdropDestroyed();
}
