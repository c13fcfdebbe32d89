/*
 * The application starts in stages: LoadSettings prepares files, language and window, InitGame
 * loads fonts, tables and the player and puts up the splash screen, and the end of the splash
 * leads to the main menu. From there the game changes screens through ShowScreen, which also
 * changes the music. Other code reaches the shared objects through Services(), so these are filled
 * in as they become ready and cleared last of all.
 */
#include "Game/Shell/Game.h"

#include "Core/Base/StringUtils.h"
#include "Core/Data/GameDataXml.h"
#include "Core/File/FileManager.h"
#include "Core/File/Path.h"
#include "Core/File/Profiles.h"
#include "Core/Lang/Lang.h"
#include "Core/Render/Fonts/BMFont.h"
#include "Core/Render/Particles/ParticleSystem.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/Widget/FrameManager.h"
#include "Game/Level/GameScreen.h"
#include "Game/Level/Tables/GameConfig.h"
#include "Game/Level/Tables/PlayerProgress.h"
#include "Game/Menus/MainMenu.h"
#include "Game/Shell/PlayerNames.h"
#include "Game/Shell/SoundBank.h"
#include "Game/Shell/SplashScreen.h"
#include "Game/Shell/Widgets/AnimatedButton.h"
#include "Game/Shell/Widgets/GameCursor.h"

#include <tinyxml2.h>

namespace {

constexpr framework::DesignSize kDesignSize = {.width = 1024, .height = 768, .wideWidth = 1366};
constexpr ButtonSpeeds kButtonSpeeds = {.hover = 7.0f, .press = 10.0f};

// The pointer to member says which font of GameFonts a row fills, so one loop can load them all.
struct FontFile {
    std::u16string_view path;
    float verticalOffset;
    layer::FontHandle GameFonts::*handle;
};

constexpr FontFile kFontFiles[] = {
    {u"data/font/24", -2.0f, &GameFonts::small},
    {u"data/font/32", -3.0f, &GameFonts::medium},
    {u"data/font/42", -4.0f, &GameFonts::large},
};

} // namespace

std::unique_ptr<app::Application> CreateApplication() {
    return std::make_unique<Game>();
}

Game::Game() : GameApplication({.maker = u"Vantoru", .product = u"Tessarine", .designSize = kDesignSize}) {
    // The navigator is a member and already constructed here, so its address can be published at
    // once.
    Services().game = this;
    Services().navigator = &mNavigator;
}

// The order matters. Progress is saved while the sound system and the window can still be asked
// for the settings. Frames go next, while the navigator and Services() still exist, because a
// backdrop that is removed calls the navigator, which in turn uses the frame manager.
Game::~Game() {
    // Null when the start failed before LoadTables had made it.
    if (mProgress) {
        IgnoreResult(mProgress->Save());
    }
    if (widget::FrameManager* frames = GetFrameManager()) {
        IgnoreResult(frames->RemoveAllFrames(widget::Disposal::Delete));
        frames->DeletePending();
    }
    DeletePending();
    // After the frames, whose leaving may still make a sound.
    SoundBank::Instance().DeleteSounds();
    if (render::ParticleSystem* particles = render::ParticleSystem::Find()) {
        particles->ReleaseAtlases();
    }
    Services() = {};
}

LFResultEnum Game::LoadSettings() {
    // Has to come before the language file is loaded, since that path begins with "data/" too.
    file::FileManager::Instance().GetPackTable()[u"data/"] = u"data.dat";
    lang::Lang::Instance().Load(u"data/en_lang.xml");
    SetCaption(lang::GetText(u"Window", u"Caption"));
    // The profiles are loaded before the settings are read, which decide whether the game runs in
    // a window.
    file::Profiles::Instance().Load();
    SetWindowed(PlayerSettings::Read().windowed);
    return LFResultEnum::Ok;
}

LFResultEnum Game::InitGame() {
    // Published before anything below that may look them up, such as a frame or a dialog.
    Services().render = GetRender();
    Services().frames = GetFrameManager();
    Services().window = GetWindow();
    ButtonSpeeds::Shared() = kButtonSpeeds;
    LF_TRY(LoadFonts());
    lang::Lang::Instance().SetMissingText(u"");

    render::ParticleSystem& particles = render::ParticleSystem::Instance();
    particles.SetFolder("data/fx/");
    // The game starts even when the particle file cannot be loaded, unlike the fonts, the tables
    // and the cursor, whose failure ends InitGame.
    IgnoreResult(particles.LoadFile("fx2.ptc", *GetRender()));

    LF_TRY(LoadTables());
    // Needs mProgress, which LoadTables has just made.
    LoadCurrentPlayer();
    SoundBank::Instance().LoadIni();
    LF_TRY(ShowCursor());
    return GetFrameManager()->AddFrame(std::make_unique<SplashScreen>(*this), widget::FrameMode::AboveScreens,
                                       widget::Focus::Take, widget::When::Deferred);
}

LFResultEnum Game::LoadFonts() {
    for (const FontFile& file : kFontFiles) {
        resource::ResourceHandle<render::BMFont> font;
        LF_TRY(LoadFont(file.path, file.verticalOffset, font));
        // The member access file.handle binds first, so this assigns to the field of mFonts that
        // the row names.
        mFonts.*file.handle = layer::FontHandle(*font);
    }
    // Published once all fonts are loaded; after a failure the pointer is not set here.
    Services().fonts = &mFonts;
    return LFResultEnum::Ok;
}

LFResultEnum Game::LoadTables() {
    std::unique_ptr<data::GameData> sheets;
    LF_TRY(OpenGameData(u"levels", sheets));
    mConfig = std::make_unique<GameConfig>();
    LF_TRY(mConfig->Load(*sheets, GetGameDocument()));
    Services().config = mConfig.get();

    // The progress is built on *mConfig, so the config is loaded first. As mProgress is declared
    // after mConfig, it is also destroyed before it. The function reads the volumes and the window
    // mode when it is called, not now, and may use this because the progress belongs to the game.
    mProgress = std::make_unique<PlayerProgress>(*mConfig, [this] {
        const SoundSystem& sound = SoundSystem::Instance();
        return PlayerSettings{sound.GetSoundVolume(), sound.GetMusicVolume(), IsWindowed()};
    });
    Services().progress = mProgress.get();
    return LFResultEnum::Ok;
}

void Game::LoadCurrentPlayer() {
    IgnoreResult(mProgress->Load()); // A damaged profile is played as far as it could be read.
    const PlayerSettings settings = PlayerSettings::Read();
    SoundSystem::Instance().SetSoundVolume(settings.soundVolume);
    SoundSystem::Instance().SetMusicVolume(settings.musicVolume);
}

LFResultEnum Game::ShowCursor() {
    auto cursor = std::make_unique<GameCursor>();
    LF_TRY(cursor->Init());
    // The cursor starts where the pointer is now, converted from window to game coordinates, and
    // not at a default place until the mouse moves.
    const math::Vector2 mouse = ScreenToGame(GetWindow()->GetCursorClientPos());
    cursor->GetLayer()->SetPosition({mouse.x, mouse.y});
    GetFrameManager()->SetCursorWidget(std::move(cursor));
    // Hidden after the game's own cursor has loaded, so a failure above does not leave the player
    // without a pointer.
    SetSystemCursorVisible(false);
    return LFResultEnum::Ok;
}

LFResultEnum Game::UpdateGame(float frameTime) {
    // While the game is paused the bank's clock stands still, so the intervals of PlayThrottled do
    // not run out during a pause.
    if (mProgress && !mProgress->IsPaused()) {
        SoundBank::Instance().Update(frameTime);
    }
    return LFResultEnum::Ok;
}

void Game::OnActivate() {
    // The window may be activated before InitGame has got as far as the progress; there is nothing
    // to resume then.
    if (mProgress) {
        SoundSystem::Instance().Resume();
    }
}

void Game::OnDeactivate() {
    if (mProgress) {
        SoundSystem::Instance().Pause();
        // OnActivate resumes the sound but does not lift this pause.
        mProgress->SetPaused();
    }
}

LFResultEnum Game::StartLevel(int levelIndex) {
    LF_TRY(ShowScreen(std::make_unique<GameScreen>(levelIndex)));
    // Set after the screen has changed, so a failure leaves IsInMenu true to the screen that
    // stayed.
    mInMenu = false;
    return LFResultEnum::Ok;
}

LFResultEnum Game::ShowMainMenu(AutoPlay autoPlay) {
    auto menu = std::make_unique<MainMenu>();
    if (autoPlay == AutoPlay::Yes) {
        menu->ArmAutoPlay();
    }
    LF_TRY(ShowScreen(std::move(menu)));
    mInMenu = true;
    return LFResultEnum::Ok;
}

LFResultEnum Game::ShowScreen(std::unique_ptr<widget::BaseBoard> screen) {
    // Copied before the screen is moved away. The music changes after the screen does, so a screen
    // that fails leaves the old music playing.
    const std::string musicName = screen->GetMusicName();
    LF_TRY(SetCurrentScreen(std::move(screen)));
    PlayScreenMusic(musicName);
    return LFResultEnum::Ok;
}

void Game::OnSplashEnd() {
    if (Failed(ShowMainMenu(AutoPlay::No))) {
        FinishWithFailure();
    }
}

LFResultEnum Game::Play() {
    if (GetPlayerNames().empty()) {
        return mNavigator.OpenFirstProfile();
    }
    // A player without any level record goes straight to the start dialog of level 0.
    return mProgress->GetLevelRecordCount() > 0 ? mNavigator.OpenLevelSelect() : mNavigator.OpenLevelStart(0);
}

void Game::PlayScreenMusic(const std::string& screenName) const {
    // The handle passes a missing element on as null through the whole chain, so one check at the
    // end is enough.
    const auto* music = tinyxml2::XMLConstHandle(GetGameDocument().RootElement())
                            .FirstChildElement("Music")
                            .FirstChildElement(screenName.c_str())
                            .ToElement();
    const char* tracks = music != nullptr ? music->Attribute("tracks") : nullptr;
    if (tracks == nullptr) {
        return;
    }
    std::vector<std::string> playlist;
    // "a.ogg,,b.ogg" gives "data/music/a.ogg" and "data/music/b.ogg": empty items are skipped, but
    // spaces are kept as part of a name.
    base::StringTokenizer items(tracks, ',', base::StringTokenizer::Empty::Skip);
    for (std::string item; items.Next(&item);) {
        playlist.push_back("data/music/" + item);
    }
    SoundSystem::Instance().SetPlaylist(std::move(playlist));
}

LFResultEnum Game::OpenGameData(std::u16string_view name, std::unique_ptr<data::GameData>& sheets) {
    // Emptied first, so that the caller holds null and not older sheets when loading fails.
    sheets.reset();
    auto document = std::make_unique<data::GameDataXml>();
    LF_TRY(document->LoadFromFile(file::Join(u"data/", name, u".xml")));
    sheets = std::move(document);
    return LFResultEnum::Ok;
}
