/*
 * Keeps a finished level's result and the animated parts that present it. Build must run before
 * the dialog is shown or updated, because it creates the score counter and sets the crystal label
 * that those calls use unchecked.
 */
#pragma once

#include "Game/Level/LevelResult.h"
#include "Game/Level/LevelSummaryDialogListener.h"
#include "Game/Menus/StartEnd/QuestRow.h"
#include "Game/Menus/StartEnd/SummaryStar.h"
#include "Game/Shell/Dialogs/TavrinDialog.h"

/// Ends every level: it counts up the quests, the stars and the score, and in its first update records the stars and
/// pays their crystals.
class LevelSummaryDialog final : public TavrinDialog, public widget::ButtonListener {
public:
    LevelSummaryDialog(int levelIndex, LevelResult result)
        : TavrinDialog("LevelSummaryDialog"), mLevelIndex(levelIndex), mResult(std::move(result)) {}

    using widget::Widget::SetListener;
    // Declaring this overload hides the base class's SetListener, which the using-declaration
    // brings back.
    void SetListener(LevelSummaryDialogListener* listener) { mDialogListener = listener; }
    const LevelResult& GetResult() const { return mResult; }

    LFResultEnum Build() override;
    LFResultEnum OnShown() override;
    LFResultEnum Close() override;
    LFResultEnum OnClick(widget::Button& button) override;
    LFResultEnum Update(float seconds) override;

private:
    // None remains when the navigator takes over, and Close then opens nothing further.
    enum class CloseAction { None, PlayAgain, MainMenu };

    LFResultEnum BuildTexts();
    LFResultEnum BuildButtons();
    LFResultEnum BuildQuestCells();
    LFResultEnum BuildStars();
    void FillStars();
    void PayCrystals();
    LFResultEnum GoOn();
    LFResultEnum HideAnd(CloseAction action);

    int mLevelIndex;
    LevelResult mResult;
    base::WatchPtr<LevelSummaryDialogListener> mDialogListener;
    CloseAction mCloseAction = CloseAction::None;
    // Guards the payment, since Update reaches it on every call.
    bool mCrystalsPaid = false;

    TavrinButton mMenuButton;
    TavrinButton mRestartButton;
    TavrinButton mNextButton;
    // Points to a label's layer and owns nothing; its text stays empty until the payment.
    layer::TextLayer* mCrystals = nullptr;
    std::optional<TextCounter> mScore;
    QuestRow mQuests;
    // The order is the order of filling: what one star leaves over goes to the next.
    std::array<SummaryStar, kMaxStars> mStars;
};
