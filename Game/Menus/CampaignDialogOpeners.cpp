// The navigator's openers of the dialogs that lead from level to level.

#include "Game/Menus/LevelSelect/LevelSelectDialog.h"
#include "Game/Menus/StartEnd/LevelStartDialog.h"
#include "Game/Menus/StartEnd/LevelSummaryDialog.h"
#include "Game/Menus/Upgrades/UpgradeDialog.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"

// As in the other openers, ownership of the new dialog passes to Open, and its result is returned
// unchanged.
LFResultEnum DialogNavigator::OpenLevelSelect(TavrinDialog* current) {
    return Open(std::make_unique<LevelSelectDialog>(), current);
}

LFResultEnum DialogNavigator::OpenUpgrades(TavrinDialog* current) {
    return Open(std::make_unique<UpgradeDialog>(), current);
}

LFResultEnum DialogNavigator::OpenUpgradesForLevel(int levelIndex, TavrinDialog* current) {
    auto dialog = std::make_unique<UpgradeDialog>();
    // Set before Open, since the local pointer is empty once the dialog has been moved away.
    dialog->SetReturnLevel(levelIndex);
    return Open(std::move(dialog), current);
}

LFResultEnum DialogNavigator::OpenUpgradesAfterFirstLevel(TavrinDialog* current) {
    // Level indices count from 0, so 1 is the second level, the one that follows the first.
    return OpenUpgradesForLevel(1, current);
}

LFResultEnum DialogNavigator::OpenLevelStart(int levelIndex, TavrinDialog* current) {
    return Open(std::make_unique<LevelStartDialog>(levelIndex), current);
}

LFResultEnum DialogNavigator::OpenLevelSummary(int levelIndex, const LevelResult& result,
                                               LevelSummaryDialogListener* listener, TavrinDialog* current) {
    auto dialog = std::make_unique<LevelSummaryDialog>(levelIndex, result);
    // The result goes in through the constructor and the listener through a setter, but both are
    // in place before the dialog opens.
    dialog->SetListener(listener);
    return Open(std::move(dialog), current);
}
