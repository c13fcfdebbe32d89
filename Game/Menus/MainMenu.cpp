/*
 * Builds the title screen from its layout and runs it. Start opens the layout, lays the background
 * from back to front and puts the buttons, the player's name and the logo over it. Update then
 * advances the particle effects and moves one alpha value towards shown or hidden, which
 * ApplyAlpha copies to the buttons and both name layers. Clicks lead to the game or, through the
 * navigator, to a dialog. The navigator knows the menu from its constructor to its destructor.
 */
#include "Game/Menus/MainMenu.h"

#include "Core/Base/Log.h"
#include "Core/Render/Particles/ParticleSystem.h"
#include "Game/Level/Layers/LayerFactory.h"
#include "Game/Shell/Dialogs/TavrinDialog.h"
#include "Game/Shell/Game.h"
#include "Game/Shell/PlayerNames.h"

#include <utility>

namespace {

using gui::HitMode;

// Alpha runs from 0 to 1, so a whole fade takes half a second: an update of 0.1 seconds moves it
// by 0.2.
constexpr float kFadePerSecond = 2.0f;

/// A picture of the layout, or an effect that has already run for a while.
struct Scenery {
    std::u16string_view picture = {};
    // Null marks the entry as a picture; otherwise the picture name is ignored.
    const char* effect = nullptr;
    math::Vector2 position = {};
    float headStartSeconds = 0.0f;
};

/// From the back to the front.
constexpr Scenery kBackground[] = {
    {.picture = u"back/back"},
    {.effect = "clouds", .position = {1000, 200}, .headStartSeconds = 100.0f},
    {.picture = u"back/ground"},
    {.picture = u"middle/bushes"},
    {.picture = u"middle/light1"},
    {.picture = u"middle/light2"},
    {.effect = "vol_a", .position = {60, 160}},
    {.picture = u"middle/trees"},
    {.effect = "fly", .position = {900, 450}},
    {.effect = "fly", .position = {120, 450}, .headStartSeconds = 2.0f},
};

} // namespace

MainMenu::MainMenu() {
    Services().navigator->RegisterMainMenu(*this);
}

MainMenu::~MainMenu() {
    Services().navigator->UnregisterMainMenu(*this);
}

// Open comes first because the later steps read its layout. The closing ApplyAlpha reaches the
// name layers, which do not exist before AddPlayerName, so a menu armed for auto play starts with
// them hidden too.
LFResultEnum MainMenu::Start() {
    const GameFonts& fonts = *Services().fonts;
    LF_TRY(Open(u"data/gui/main_menu", *this, this));
    LF_TRY(AddBackground());
    LF_TRY(AddButton(mPlay, u"buttons/play", u"MenuPlay", fonts.large, "btn_over_0"));
    LF_TRY(AddButton(mProfile, u"buttons/profile", u"MenuProfiles", fonts.small, "btn_over_1"));
    LF_TRY(AddPlayerName());
    LF_TRY(AddButton(mOptions, u"buttons/options", u"MenuOptions", fonts.medium, "btn_over_1"));
    LF_TRY(AddButton(mExit, u"buttons/exit", u"MenuExit", fonts.medium, "btn_over_1"));
    for (const char16_t* picture : {u"logo", u"spell_2", u"spell_1"}) {
        LF_TRY(AddImageLayer(picture, HitMode::None));
    }
    ApplyAlpha();
    return LFResultEnum::Ok;
}

LFResultEnum MainMenu::AddBackground() {
    for (const Scenery& part : kBackground) {
        LF_TRY(part.effect != nullptr ? AddEffect(part.effect, part.position, part.headStartSeconds)
                                      : AddImageLayer(part.picture, HitMode::None));
    }
    return LFResultEnum::Ok;
}

LFResultEnum MainMenu::AddEffect(const char* name, math::Vector2 position, float headStartSeconds) {
    auto emitter = render::ParticleSystem::Instance().CreateEmitter(name);
    if (!emitter) {
        LF_LOG(u"The main menu needs the effect '%s'\n") % name;
        return LFResultEnum::Failure;
    }
    emitter->SetLoopMode(render::ParticleEmitter::LoopMode::Loop);
    emitter->SetPosition(position.x, position.y);
    emitter->SetState(render::ParticleEmitter::State::Playing);
    // One long step runs the effect ahead, so the clouds open as they look after 100 seconds and
    // not with an empty sky.
    emitter->Update(headStartSeconds);
    // The layer takes ownership on the next line. This plain pointer is for Update only and must
    // be taken before the move empties the unique_ptr.
    mEffects.push_back(emitter.get());
    AddLayer(std::make_unique<layer::ParticlesLayer>(std::move(emitter)), HitMode::None);
    return LFResultEnum::Ok;
}

LFResultEnum MainMenu::AddButton(MainMenuButton& button, std::u16string_view group, std::u16string_view captionKey,
                                 const layer::FontHandle& font, const char* hoverEffect) {
    LF_TRY(button.Init(*GetLayout(), group, hoverEffect));
    button.AddCaption(font, LayerFactory::GuiText(captionKey), TavrinDialog::kLetterSpacing);
    button.SetButtonListener(this);
    return AddChild(button);
}

LFResultEnum MainMenu::AddPlayerName() {
    base::ImageInfo box;
    LF_TRY(AddImageLayer(u"buttons/name", HitMode::None, nullptr, &mNamePlate));
    LF_TRY(LayerFactory::FindLayer(*GetLayout(), u"buttons/player_name", box));
    // Has to be set before SetPlayerName below, which does nothing while the pointer is null.
    mNameText = &AddTextLayer(Services().fonts->small, u"", HitMode::None);
    LayerFactory::CenterText(*mNameText, box.rect);
    SetPlayerName(GetDisplayedPlayerName());
    return LFResultEnum::Ok;
}

LFResultEnum MainMenu::Update(float seconds) {
    // While the pause frame is up, the || stops before the exchange, so a pending skip is kept for
    // the first update after the pause.
    if (mPauseFrame.ShowWhilePaused() || std::exchange(mSkipUpdate, false)) {
        return LFResultEnum::Ok;
    }
    for (render::ParticleEmitter* effect : mEffects) {
        effect->Update(seconds);
    }
    math::MoveTowards(mMenuAlpha, kFadePerSecond * seconds, mEnabled ? 1.0f : 0.0f);
    ApplyAlpha();
    // The flag is cleared before Play is called, so one arming starts one game. The update that
    // mSkipUpdate swallows never gets here, which leaves the press to the one after it.
    return std::exchange(mAutoPlay, false) ? Services().game->Play() : LFResultEnum::Ok;
}

LFResultEnum MainMenu::OnClick(widget::Button& button) {
    DialogNavigator& navigator = *Services().navigator;
    if (!mEnabled) {
        // The backdrop that shields the menu comes only with the next update.
        return LFResultEnum::Ok;
    }
    if (&button == &mPlay) {
        return Services().game->Play();
    }
    if (&button == &mProfile) {
        return navigator.OpenProfiles();
    }
    return &button == &mOptions ? navigator.OpenOptions() : navigator.OpenExitConfirm();
}

// Clicks are refused from this moment on, but the fade itself is left to the coming updates.
void MainMenu::SetEnabled(bool enabled) {
    mEnabled = enabled;
    SetPlayerName(GetDisplayedPlayerName());
}

void MainMenu::SetPlayerName(std::u16string_view name) {
    if (mNameText != nullptr) {
        mNameText->SetText(name);
    }
}

// Clearing mEnabled as well as the alpha matters: otherwise the next full update would start to
// fade the buttons in. They stay hidden until SetEnabled(true).
void MainMenu::ArmAutoPlay() {
    mSkipUpdate = true;
    mAutoPlay = true;
    mEnabled = false;
    mMenuAlpha = 0.0f;
    ApplyAlpha();
}

void MainMenu::ApplyAlpha() {
    for (layer::Layer* layer :
         std::initializer_list<layer::Layer*>{&mPlay, &mProfile, &mOptions, &mExit, mNamePlate, mNameText}) {
        // The name layers are null until Start has made them, and ArmAutoPlay may come earlier.
        if (layer != nullptr) {
            layer->SetAlpha(mMenuAlpha);
        }
    }
}
