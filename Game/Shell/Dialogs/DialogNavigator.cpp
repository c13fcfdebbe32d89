/*
 * Opening a dialog takes a place, which brings up the backdrop and disables the main menu, then
 * builds the dialog and passes it to the frame manager. When an old dialog must go first, the new
 * one waits in mPending while mReplaced names the old one, whose hide and close calls come back
 * here and move the exchange on. The screen is given back when mOpenCount falls to zero.
 */
#include "Game/Shell/Dialogs/DialogNavigator.h"

#include "Core/Base/Log.h"
#include "Core/Widget/FrameManager.h"
#include "Game/Menus/MainMenu.h"
#include "Game/Services.h"
#include "Game/Shell/Dialogs/FadeFrame.h"
#include "Game/Shell/Dialogs/TavrinDialog.h"
#include "Game/Shell/Game.h"

DialogNavigator::DialogNavigator() = default;

DialogNavigator::~DialogNavigator() = default;

LFResultEnum DialogNavigator::Open(std::unique_ptr<TavrinDialog> dialog, TavrinDialog* current) {
    if (current == nullptr || current->GetStage() == TavrinDialog::Stage::Closed) {
        LF_TRY(TakePlace());
        return BuildAndShow(std::move(dialog));
    }
    // One that began hiding before it was to be replaced has given up its place already.
    if (current->GetStage() == TavrinDialog::Stage::Hiding && current != mReplaced) {
        LF_TRY(TakePlace());
    }
    // Both are set before Hide, which calls OnDialogHide at once and may even reach OnDialogClosed
    // before it returns.
    mReplaced = current;
    mPending = std::move(dialog);
    return current->Hide(widget::Disposal::Delete);
}

void DialogNavigator::UnregisterMainMenu(const MainMenu& menu) {
    if (mMainMenu == &menu) {
        mMainMenu = nullptr;
    }
}

void DialogNavigator::OnDialogHide(const TavrinDialog& dialog) {
    if (&dialog != mReplaced) {
        GiveUpPlace();
    }
}

LFResultEnum DialogNavigator::OnDialogClosed(const TavrinDialog& dialog) {
    if (&dialog != mReplaced) {
        return LFResultEnum::Ok;
    }
    mReplaced = nullptr;
    return BuildAndShow(std::move(mPending));
}

LFResultEnum DialogNavigator::OnBackdropDestroyed() {
    mBackdrop = nullptr;
    return Services().frames->ResendMouseMove();
}

LFResultEnum DialogNavigator::TakePlace() {
    LF_TRY(ShowBackdrop());
    // Counted after the backdrop is up, so a failure there leaves the count as it was.
    ++mOpenCount;
    return LFResultEnum::Ok;
}

LFResultEnum DialogNavigator::ShowBackdrop() {
    if (mBackdrop == nullptr) {
        auto backdrop = std::make_unique<FadeFrame>(*this);
        backdrop->SetRect(Services().game->GetGameArea());
        mBackdrop = backdrop.get();
        LF_TRY(Services().frames->AddFrame(std::move(backdrop), widget::FrameMode::AboveScreens, widget::Focus::Leave,
                                           widget::When::Deferred));
    }
    // This also turns round a backdrop that is still fading out after an earlier dialog.
    mBackdrop->SetShowing(true);
    if (mMainMenu != nullptr) {
        mMainMenu->SetEnabled(false);
    }
    return LFResultEnum::Ok;
}

LFResultEnum DialogNavigator::BuildAndShow(std::unique_ptr<TavrinDialog> dialog) {
    // Copied now, because the log needs it after the dialog has been moved away.
    const std::string name = dialog->GetName();
    if (Succeeded(dialog->Build()) &&
        Succeeded(Services().frames->ShowDialog(std::move(dialog), widget::When::Deferred))) {
        return LFResultEnum::Ok;
    }
    LF_LOG(u"The dialog '%s' cannot be shown\n") % name;
    GiveUpPlace();
    return LFResultEnum::Failure;
}

void DialogNavigator::GiveUpPlace() {
    // With two places taken, the first return goes from 2 to 1 and leaves the backdrop up; the
    // second frees the screen.
    if (--mOpenCount > 0) {
        return;
    }
    if (mBackdrop != nullptr) {
        mBackdrop->SetShowing(false);
    }
    if (mMainMenu != nullptr) {
        mMainMenu->SetEnabled(true);
    }
}
