#pragma once

// The whole game: the real Game on the real baked content, played through mouse and key messages.
//     GameDriver game;
//     game.SetPlayer();
//     game.StartInMenu();
//     game.ClickLayer(u"main_menu", u"buttons/options/in");
//     game.WaitFor<OptionsDialog>();
// It runs on a private view of the content, in which a test may replace or remove files before the start. What it
// waits for in vain throws, which fails the test.

#include "Core/Widget/FrameManager.h"
#include "Game/Level/GameField.h"
#include "Game/Level/Tables/PlayerProgress.h"
#include "Game/Shell/Game.h"
#include "Tests/Support/ApplicationDriver.h"

#include <typeinfo>

namespace test {

/// A folder of links to the baked "data" and "logo".
class ContentView : public TempFolder {
public:
    ContentView();

    void Replace(const std::filesystem::path& name, std::string_view bytes) const;
    void Remove(const std::filesystem::path& name) const;
    /// Replaces the first `from` in a text file, which must be there.
    void Edit(const std::filesystem::path& name, std::string_view from, std::string_view to) const;
    /// Makes every large picture a small opaque one, for tests that open screens by the hundred and would spend their
    /// time decoding. Layers keep their sizes, which come from the layouts.
    void ShrinkPictures() const;
    /// Makes these rows, each given as the attributes of its element, the level table's only levels.
    void SetLevels(const std::vector<std::string>& rows) const;
};

class GameDriver : private ContentView, public ApplicationDriver {
public:
    static constexpr const char* kProfilesFile = "Vantoru/Tessarine/profiles.xml";

    explicit GameDriver(DriverOptions options = {});
    ~GameDriver() { ShutDown(); }

    const ContentView& GetContent() const { return *this; }
    using ContentView::SetLevels;
    /// Stores one player, "Anna", who has seen every tutorial.
    void SetPlayer(int crystals = 0, const std::vector<int>& stars = {}, const std::string& moreElements = {}) const;

    /// Starts afresh and runs through the splash.
    void StartInMenu();
    /// Starts afresh and skips the menus; the level is at the start of its intro.
    void LaunchLevel(int levelIndex);
    /// Also runs until the level takes a path.
    GameField& StartInLevel(int levelIndex);

    /// The topmost frame of that class, or null.
    template <typename FrameType>
    FrameType* FindFrame() const {
        FrameType* found = nullptr;
        for (widget::Frame* frame : Services().frames->GetFrames()) {
            if (auto* match = dynamic_cast<FrameType*>(frame)) {
                found = match;
            }
        }
        return found;
    }

    /// Runs until a frame of that class is on top, stands still and takes input.
    template <typename FrameType>
    FrameType& WaitFor() {
        Await([this] { return IsReady(FindFrame<FrameType>()); }, typeid(FrameType).name());
        return *FindFrame<FrameType>();
    }
    void Await(const std::function<bool()>& condition, std::string_view what, float maxSeconds = 60.0f);
    void AwaitState(GameFieldState state, float maxSeconds = 60.0f);

    /// The middle of a layer of "data/gui/" + layout.
    static math::Vector2 CenterOf(std::u16string_view layout, std::u16string_view layer);
    /// Like every press here it comes late enough not to be a double click.
    void ClickAt(math::Vector2 point);
    void ClickLayer(std::u16string_view layout, std::u16string_view layer, math::Vector2 shift = {});

    /// Of the level on screen.
    GameField& GetField() const;
    math::Vector2 CenterOf(Cell cell) const;
    /// Presses on the first cell and drags over the others.
    void TracePath(const std::vector<Cell>& cells);
    /// Traces and releases, and runs until the board has come to rest.
    void PlayPath(const std::vector<Cell>& cells);

private:
    static bool IsReady(const widget::Frame* frame);
    void PressAnew(math::Vector2 point);

    std::optional<math::Vector2> mLastPress;
    double mLastPressSeconds = 0.0;
};

} // namespace test
