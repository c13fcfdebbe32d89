/*
 * Keeps the parts of the level card from one call to the next. Build fills them, OnShown starts
 * the quest row, and Update advances the row and the start button's effect.
 */
#pragma once

#include "Game/Level/Effects/StandingEffect.h"
#include "Game/Menus/StartEnd/QuestRow.h"
#include "Game/Shell/Dialogs/TavrinDialog.h"

/// Presents a level with its story and its quests, and starts it.
class LevelStartDialog final : public TavrinDialog, public widget::ButtonListener {
public:
    explicit LevelStartDialog(int levelIndex) : TavrinDialog("LevelStartDialog"), mLevelIndex(levelIndex) {}

    LFResultEnum Build() override;
    LFResultEnum OnShown() override;
    LFResultEnum Close() override;
    LFResultEnum OnClick(widget::Button& button) override;
    LFResultEnum Update(float seconds) override;

    int GetLevelIndex() const { return mLevelIndex; }

private:
    LFResultEnum BuildTexts();
    LFResultEnum BuildButtons();
    void BuildEffect();
    LFResultEnum BuildQuestCells();

    int mLevelIndex;
    TavrinButton mMenuButton;
    TavrinButton mStartButton;
    // Stays unbuilt while no level has a record; OnClick compares only its address.
    TavrinButton mUpgradesButton;
    LayerFactory::CreatedText mUpgradesCaption;
    StandingEffect mStartEffect{"btn_ef_0", StandingEffect::Emitter::LoopMode::Loop};
    QuestRow mQuests;
    // Written by OnClick for Close.
    bool mReturnToMenu = false;
};
