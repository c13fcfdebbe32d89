#pragma once

#include "Core/Layer/TextLayer.h"

class DialogNavigator;
class Game;
class GameConfig;
class PlayerProgress;

namespace framework {
class GameWindow;
}
namespace render {
class Render;
}
namespace widget {
class FrameManager;
}

struct GameFonts {
    layer::FontHandle small;  ///< 24 pixels.
    layer::FontHandle medium; ///< 32 pixels.
    layer::FontHandle large;  ///< 42 pixels.
};

/// What all of the game's screens use. The Game owns these, publishes them as they come to exist and withdraws them
/// when it dies; while any screen or dialog lives, none is null.
struct GameServices {
    Game* game = nullptr;
    DialogNavigator* navigator = nullptr;
    render::Render* render = nullptr;
    widget::FrameManager* frames = nullptr;
    framework::GameWindow* window = nullptr;
    const GameFonts* fonts = nullptr;
    const GameConfig* config = nullptr;
    PlayerProgress* progress = nullptr;
};

inline GameServices& Services() {
    static GameServices services;
    return services;
}
