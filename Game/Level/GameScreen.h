#pragma once

#include "Core/Widget/BaseBoard.h"
#include "Game/Level/ShadowFrame.h"

class GameField;
class GameMovie;

namespace file {
class ImageContainer;
}

/// The screen on which a level is played: the chapter's background, the field, and the pause overlay.
class GameScreen final : public widget::BaseBoard {
public:
    explicit GameScreen(int levelIndex);
    ~GameScreen() override;

    LFResultEnum Start() override;
    std::string GetName() const override { return "Game"; }
    LFResultEnum Update(float seconds) override;

    /// Once the screen has started.
    GameField& GetField() const { return *mField; }
    file::ImageContainer& GetInterface() const { return *mInterface; }
    file::ImageContainer& GetQuestIcons() const { return *mQuestIcons; }

private:
    int mLevel;
    ShadowFrame mPauseFrame;
    std::unique_ptr<file::ImageContainer> mInterface;
    std::unique_ptr<file::ImageContainer> mQuestIcons;
    std::unique_ptr<GameMovie> mMovie;
    std::unique_ptr<GameField> mField;
};
