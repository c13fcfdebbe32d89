/*
 * Opens and closes a dialog through effects or, without them, directly. Joining a manager looks
 * the effects up and SetEffects starts them; Hide leads to Close, at once or when the effects end.
 * The dialog only watches its effects, which the manager's task tree owns.
 */
#include "Core/Widget/Dialog.h"

#include "Core/Widget/Effects/DialogEffects.h"
#include "Core/Widget/Effects/DialogEffectsManager.h"
#include "Core/Widget/FrameManager.h"

namespace widget {

Dialog::Dialog(std::string name) : mDialogName(std::move(name)) {}

Dialog::~Dialog() {
    ReleaseEffects();
}

LFResultEnum Dialog::Hide(Disposal disposal) {
    // Kept in a member, as Close may run many frames later, when the hide effect ends.
    mDisposalOnClose = disposal;
    return mEffects ? mEffects->Hide() : Close();
}

LFResultEnum Dialog::Close() {
    FrameManager* manager = GetPresentOrFutureManager();
    return manager != nullptr ? manager->RemoveFrame(*this, mDisposalOnClose, When::Deferred) : LFResultEnum::Failure;
}

LFResultEnum Dialog::SetEffects(std::unique_ptr<DialogEffects> effects) {
    ReleaseEffects();
    if (!effects) {
        return OnShown();
    }
    // Without a manager there is no task tree to own the effects, so they die with the parameter.
    if (GetManager() == nullptr) {
        return LFResultEnum::Failure;
    }
    mEffects = effects.get();
    GetManager()->AddChild(effects.release());
    return mEffects->Show();
}

LFResultEnum Dialog::OnAddedToManager() {
    std::unique_ptr<DialogEffects> effects;
    if (!mDialogName.empty()) {
        LF_TRY(DialogEffectsManager::Instance().GetEffects(*this, effects));
    }
    return SetEffects(std::move(effects));
}

LFResultEnum Dialog::OnRemovedFromManager() {
    ReleaseEffects();
    return LFResultEnum::Ok;
}

LFResultEnum Dialog::OnDetachedFromFrame() {
    ReleaseEffects();
    return LFResultEnum::Ok;
}

void Dialog::ReleaseEffects() {
    if (mEffects) {
        mEffects->Release();
        mEffects = nullptr;
    }
}

} // namespace widget
