#pragma once

// Shows the game's dialogs modally over a fading backdrop and keeps the main menu disabled while one is up.
// Every opener takes the shown dialog that the new one is to replace, or null: the new one is then built and shown when
// the old one has closed, at once if it has closed already. A dialog that cannot be built is logged and deleted, and
// the screen is given back. The frame manager owns the dialogs and the backdrop.

#include "Core/Base/Result.h"

#include <memory>

class CommonDialog;
class FadeFrame;
class IngameDialogListener;
class LevelSummaryDialogListener;
class MainMenu;
class TavrinDialog;
struct LevelResult;

class DialogNavigator {
public:
    DialogNavigator();
    ~DialogNavigator();

    LFResultEnum Open(std::unique_ptr<TavrinDialog> dialog, TavrinDialog* current);

    LFResultEnum OpenOptions(TavrinDialog* current = nullptr);
    LFResultEnum OpenFirstProfile(TavrinDialog* current = nullptr);
    LFResultEnum OpenProfiles(TavrinDialog* current = nullptr);
    LFResultEnum OpenLevelSelect(TavrinDialog* current = nullptr);
    LFResultEnum OpenUpgrades(TavrinDialog* current = nullptr);
    LFResultEnum OpenUpgradesForLevel(int levelIndex, TavrinDialog* current = nullptr);
    LFResultEnum OpenUpgradesAfterFirstLevel(TavrinDialog* current = nullptr);
    LFResultEnum OpenLevelStart(int levelIndex, TavrinDialog* current = nullptr);
    LFResultEnum OpenLevelSummary(int levelIndex, const LevelResult& result, LevelSummaryDialogListener* listener,
                                  TavrinDialog* current = nullptr);
    LFResultEnum OpenIngameMenu(IngameDialogListener* listener, TavrinDialog* current = nullptr);
    LFResultEnum OpenExitConfirm(TavrinDialog* current = nullptr);

    /// One place for each dialog that is up or on its way up: taken when it is opened, handed on to the dialog that
    /// replaces it, and given back when it starts hiding.
    int GetOpenCount() const { return mOpenCount; }

    /// A menu that dies takes back only its own registration: its successor may be there already.
    void RegisterMainMenu(MainMenu& menu) { mMainMenu = &menu; }
    void UnregisterMainMenu(const MainMenu& menu);

    void OnDialogHide(const TavrinDialog& dialog);
    LFResultEnum OnDialogClosed(const TavrinDialog& dialog);
    LFResultEnum OnBackdropDestroyed();

private:
    static LFResultEnum ConfirmExit(CommonDialog& dialog);
    static LFResultEnum CancelExit(CommonDialog& dialog);

    LFResultEnum TakePlace();
    LFResultEnum ShowBackdrop();
    LFResultEnum BuildAndShow(std::unique_ptr<TavrinDialog> dialog);
    void GiveUpPlace();

    MainMenu* mMainMenu = nullptr;
    FadeFrame* mBackdrop = nullptr;
    int mOpenCount = 0;
    std::unique_ptr<TavrinDialog> mPending;
    const TavrinDialog* mReplaced = nullptr;
};
