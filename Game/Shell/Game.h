#pragma once

// The game's application. It owns the fonts, the tables, the player's progress and the dialog navigator, publishes them
// in Services(), and switches between the two full screens: the main menu and a level.

#include "Framework/GameApplication.h"
#include "Game/Services.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"

namespace data {
class GameData;
}

class Game final : public framework::GameApplication {
public:
    enum class AutoPlay { No, Yes };

    Game();
    ~Game() override;

    void OnActivate() override;
    void OnDeactivate() override;

    /// When either fails, the screen that was there stays.
    LFResultEnum StartLevel(int levelIndex);
    LFResultEnum ShowMainMenu(AutoPlay autoPlay);
    bool IsInMenu() const { return mInMenu; }

    /// Without a main menu there is no game: the program then ends with a failure.
    void OnSplashEnd();
    /// Opens what comes next for the current player: a name, the first level, or the choice of a level.
    LFResultEnum Play();
    /// The music goes on when "data/game.xml" has none for that screen.
    void PlayScreenMusic(const std::string& screenName) const;

    /// Takes the progress and the volumes from the profile that is current now.
    void LoadCurrentPlayer();

    /// The sheets of "data/" + name + ".xml".
    static LFResultEnum OpenGameData(std::u16string_view name, std::unique_ptr<data::GameData>& sheets);

private:
    LFResultEnum LoadSettings() override;
    LFResultEnum InitGame() override;
    LFResultEnum UpdateGame(float frameTime) override;

    LFResultEnum LoadFonts();
    LFResultEnum LoadTables();
    LFResultEnum ShowCursor();
    LFResultEnum ShowScreen(std::unique_ptr<widget::BaseBoard> screen);

    GameFonts mFonts;
    DialogNavigator mNavigator;
    std::unique_ptr<GameConfig> mConfig;
    std::unique_ptr<PlayerProgress> mProgress;
    bool mInMenu = true;
};

std::unique_ptr<app::Application> CreateApplication();
