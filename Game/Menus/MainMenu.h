#pragma once

#include "Core/Gui/GameControlHelper.h"
#include "Core/Widget/BaseBoard.h"
#include "Game/Level/ShadowFrame.h"
#include "Game/Shell/Widgets/MainMenuButton.h"

/// The title screen. Its buttons and the player's name fade out while a dialog is up.
class MainMenu final : public widget::BaseBoard, public widget::ButtonListener, public gui::GameControlHelper {
public:
    MainMenu();
    ~MainMenu() override;

    LFResultEnum Start() override;
    std::string GetName() const override { return "Menu"; }
    LFResultEnum Update(float seconds) override;
    LFResultEnum OnClick(widget::Button& button) override;

    /// Also shows the name of whoever is the current player now.
    void SetEnabled(bool enabled);
    void SetPlayerName(std::u16string_view name);
    /// The menu then starts without its buttons, and presses play by itself in its second update.
    void ArmAutoPlay();

private:
    LFResultEnum AddBackground();
    LFResultEnum AddEffect(const char* name, math::Vector2 position, float headStartSeconds);
    LFResultEnum AddButton(MainMenuButton& button, std::u16string_view group, std::u16string_view captionKey,
                           const layer::FontHandle& font, const char* hoverEffect);
    LFResultEnum AddPlayerName();
    void ApplyAlpha();

    ShadowFrame mPauseFrame;
    MainMenuButton mPlay;
    MainMenuButton mProfile;
    MainMenuButton mOptions;
    MainMenuButton mExit;
    layer::ImageLayer* mNamePlate = nullptr;
    layer::TextLayer* mNameText = nullptr;
    std::vector<render::ParticleEmitter*> mEffects;
    float mMenuAlpha = 1.0f;
    bool mEnabled = true;
    bool mSkipUpdate = false;
    bool mAutoPlay = false;
};
