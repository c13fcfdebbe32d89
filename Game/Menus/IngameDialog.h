/*
 * Declares the menu as a table of three choices, each tying a layout group and a caption key to a
 * button and to a method of the listener. A click only stores the method, and closing the dialog
 * calls it.
 */
#pragma once

#include "Game/Level/IngameDialogListener.h"
#include "Game/Menus/VolumeDialog.h"

/// The menu of a running level. The choice reaches the listener when the dialog has closed. It saves nothing.
class IngameDialog final : public VolumeDialog, public widget::ButtonListener {
public:
    explicit IngameDialog(IngameDialogListener* listener) : VolumeDialog("IngameDialog"), mDialogListener(listener) {}

    LFResultEnum Build() override;
    LFResultEnum OnClick(widget::Button& button) override;
    LFResultEnum Close() override;

private:
    using Report = decltype(&IngameDialogListener::OnResume);

    // A clicked button is recognised by its address, so the choices must stay in place once Build
    // has registered their buttons.
    struct Choice {
        std::u16string_view group;
        std::u16string_view captionKey;
        Report report;
        TavrinButton button = {};
    };

    base::WatchPtr<IngameDialogListener> mDialogListener;
    std::array<Choice, 3> mChoices = {{
        {u"ingame_menu/restart", u"Restart", &IngameDialogListener::OnRestart},
        {u"ingame_menu/main_menu", u"MainMenu", &IngameDialogListener::OnExitToMenu},
        {u"ingame_menu/resume", u"Resume", &IngameDialogListener::OnResume},
    }};
    // Null until a button is clicked.
    Report mChosen = nullptr;
};
