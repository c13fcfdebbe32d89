/*
 * Builds the menu from its layout and turns a click into one call on the listener. Build makes a
 * button for each row of mChoices, OnClick notes that row's method and starts hiding, and Close
 * makes the call.
 */
#include "Game/Menus/IngameDialog.h"

#include "Game/Level/Layers/LayerFactory.h"
#include "Game/Services.h"

LFResultEnum IngameDialog::Build() {
    LF_TRY(OpenLayout(u"ingame_menu"));
    LF_TRY(AddPictures({u"ingame_menu/ingame_frame"}));
    for (Choice& choice : mChoices) {
        LF_TRY(AddButton(choice.button, *this, choice.group));
        choice.button.AddCaption(Services().fonts->medium, LayerFactory::GuiText(choice.captionKey));
    }
    return AddVolumeSliders(u"ingame_menu");
}

LFResultEnum IngameDialog::OnClick(widget::Button& button) {
    for (const Choice& choice : mChoices) {
        if (&choice.button == &button) {
            mChosen = choice.report;
        }
    }
    return Hide(widget::Disposal::Delete);
}

LFResultEnum IngameDialog::Close() {
    LF_TRY(TavrinDialog::Close());
    // The watched listener may be gone by now, and a dialog closed without a click has nothing to
    // report.
    if (mDialogListener && mChosen != nullptr) {
        IgnoreResult((mDialogListener.Get()->*mChosen)());
    }
    return LFResultEnum::Ok;
}
