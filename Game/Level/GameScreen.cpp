/*
 * Opens the layouts, builds the background and the field in that order, and then passes each
 * update to the field unless the pause overlay shows.
 */
#include "Game/Level/GameScreen.h"

#include "Core/File/ImageContainer.h"
#include "Game/Level/GameField.h"
#include "Game/Level/GameMovie.h"

GameScreen::GameScreen(int levelIndex) : mLevel(levelIndex) {}

// Defaulted here, where the types held by unique_ptr are complete and can be deleted.
GameScreen::~GameScreen() = default;

LFResultEnum GameScreen::Start() {
    LF_TRY(LayerFactory::OpenLayout(u"data/gui/interface", mInterface));
    LF_TRY(LayerFactory::OpenLayout(u"data/gui/quest_icons", mQuestIcons));

    mMovie = std::make_unique<GameMovie>();
    LF_TRY(mMovie->LoadBackground(mLevel / kLevelsPerChapter));
    LF_TRY(AddChild(*mMovie));

    mField = std::make_unique<GameField>(*this);
    LF_TRY(mField->LoadUi());
    return mField->StartLevel(mLevel);
}

LFResultEnum GameScreen::Update(float seconds) {
    return mPauseFrame.ShowWhilePaused() ? LFResultEnum::Ok : mField->Update(seconds);
}
