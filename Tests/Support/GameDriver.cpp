/*
 * Starts the real game on a private folder of links to the baked content, and plays it through the
 * mouse. ContentView builds and edits that folder, and GameDriver hands its path to
 * ApplicationDriver; levels and the player have to be written before the start. Clicks and paths
 * share PressAnew, which keeps presses apart, and waits share Await, which throws with the log
 * when time runs out. The level's field is looked up anew for each use, so no reference to an old
 * screen is kept.
 */
#include "Tests/Support/GameDriver.h"

#include "Core/Base/StringUtils.h"
#include "Core/File/Path.h"
#include "Game/Level/GameScreen.h"
#include "Game/Menus/MainMenu.h"

#include <stdexcept>

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLevelsFile = "data/levels.xml";

DriverOptions WithDataPath(DriverOptions options, const fs::path& path) {
    options.dataPath = path;
    return options;
}

} // namespace

ContentView::ContentView() {
    for (const char* folder : {"data", "logo"}) {
        const fs::path source = fs::path(TESSARINE_BAKED_CONTENT) / folder;
        std::error_code absent; // The game needs no logos.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source, absent)) {
            const fs::path link = Path() / folder / entry.path().lexically_relative(source);
            // Folders are created for real and only files become links, so a test can remove or
            // add a file without changing the baked folder.
            if (entry.is_regular_file()) {
                fs::create_directories(link.parent_path());
                fs::create_symlink(entry.path(), link);
            }
        }
    }
}

void ContentView::Replace(const fs::path& name, std::string_view bytes) const {
    // The old entry has to go first: writing to a name that is still a link would change the baked
    // file behind it.
    Remove(name);
    Write(name, bytes);
}

void ContentView::Remove(const fs::path& name) const {
    fs::remove_all(Path() / name);
}

void ContentView::Edit(const fs::path& name, std::string_view from, std::string_view to) const {
    std::string text = Read(name);
    // If `from` is missing, find returns npos and replace throws std::out_of_range, so the file
    // stays as it was.
    Replace(name, text.replace(text.find(from), from.size(), to));
}

void ContentView::ShrinkPictures() const {
    constexpr std::uintmax_t kLargeBytes = 50'000;
    constexpr int kSide = 256;
    const TempFolder scratch;
    Picture(kSide, kSide).SavePng(scratch.Path() / "small.png");
    // The list is complete before the first change, because Replace removes and creates entries in
    // the very folders being walked.
    const std::vector<fs::path> files(fs::recursive_directory_iterator(Path()), {});
    for (const fs::path& file : files) {
        if (file.extension() == ".png" && fs::file_size(file) > kLargeBytes) {
            Replace(file, scratch.Read("small.png"));
        }
    }
}

void ContentView::SetLevels(const std::vector<std::string>& rows) const {
    // Of two sheets with one name the first counts.
    std::string sheet = "<Data><DataSheet id='levels'>";
    for (const std::string& row : rows) {
        sheet += "<Element " + row + "/>";
    }
    // The sheet's text begins with the tag that it replaces, so the new sheet lands right behind
    // that tag, ahead of the baked one.
    Edit(kLevelsFile, "<Data>", sheet + "</DataSheet>");
}

// ContentView is the first base class, so the folder is already filled when its path is passed on.
GameDriver::GameDriver(DriverOptions options) : ApplicationDriver(WithDataPath(std::move(options), Path())) {}

void GameDriver::SetPlayer(int crystals, const std::vector<int>& stars, const std::string& moreElements) const {
    std::string elements = moreElements;
    // The position in `stars` is the level's number, from zero: {3, 1} gives level 0 three stars
    // and level 1 one star.
    for (std::size_t level = 0; level < stars.size(); ++level) {
        elements += "<Level num='" + std::to_string(level) + "' stars='" + std::to_string(stars[level]) + "'/>";
    }
    for (const int tutorial : {0, 1, 2, 5, 6, 15, 16}) {
        elements += "<Tutorial level='" + std::to_string(tutorial) + "' complete='1'/>";
    }
    GetAppData().Write(kProfilesFile,
                       "<Profiles currentProfile='Anna'><Profile name='Anna'><GameProfile last_cluster='0' crystals='" +
                           std::to_string(crystals) + "'>" + elements + "</GameProfile></Profile></Profiles>");
}

void GameDriver::StartInMenu() {
    if (Start<Game>() == nullptr) {
        throw std::runtime_error("The game does not start:\n" + GetLog());
    }
    WaitFor<MainMenu>();
}

void GameDriver::LaunchLevel(int levelIndex) {
    Game* game = Start<Game>();
    // The conditions run in order and stop at the first failure: the game must exist, then its
    // frames are removed, and only then does the level start.
    if (game == nullptr || Failed(game->GetFrameManager()->RemoveAllFrames(widget::Disposal::Delete)) ||
        Failed(game->StartLevel(levelIndex))) {
        throw std::runtime_error("The level does not start:\n" + GetLog());
    }
    Step();
}

GameField& GameDriver::StartInLevel(int levelIndex) {
    LaunchLevel(levelIndex);
    AwaitState(GameFieldState::Playing);
    return GetField();
}

void GameDriver::Await(const std::function<bool()>& condition, std::string_view what, float maxSeconds) {
    if (!RunUntil(condition, maxSeconds)) {
        throw std::runtime_error("Waited in vain for " + std::string(what) + ". The log:\n" + GetLog());
    }
}

void GameDriver::AwaitState(GameFieldState state, float maxSeconds) {
    // The screen is looked for first because GetField throws while no level is on screen, which
    // would end the wait early.
    Await([&] { return FindFrame<GameScreen>() != nullptr && GetField().GetState() == state; },
          "the level's state " + std::to_string(static_cast<int>(state)), maxSeconds);
}

bool GameDriver::IsReady(const widget::Frame* frame) {
    if (frame == nullptr || frame != Services().frames->GetFrames().back() || frame->IsDisabled()) {
        return false;
    }
    const layer::Layer& root = *frame->GetLayer();
    // The root layer must be opaque, unshifted and unscaled. Clicks are aimed by the rectangles in
    // the layout file, which match the screen only then.
    return root.GetAlpha() == 1.0f && root.GetPosition().Equals({}) && root.GetScale().Equals({1.0f, 1.0f, 1.0f});
}

math::Vector2 GameDriver::CenterOf(std::u16string_view layout, std::u16string_view layer) {
    std::unique_ptr<file::ImageContainer> container;
    base::ImageInfo info;
    if (Failed(LayerFactory::OpenLayout(file::Join(u"data/gui/", layout), container)) ||
        Failed(LayerFactory::FindLayer(*container, layer, info))) {
        throw std::runtime_error("There is no layer " + base::WideToString(layer));
    }
    return info.rect.ToFloat().Center();
}

void GameDriver::PressAnew(math::Vector2 point) {
    constexpr float kClearDistance = 8.0f;
    constexpr double kDoubleClickSeconds = 0.55;
    // Only a press close to the last one has to wait. One that is 5 units away and comes 0.2
    // seconds later is held back until more than 0.55 seconds have passed; one that is 8 units
    // away goes out at once.
    if (mLastPress && (*mLastPress - point).Length() < kClearDistance) {
        Await([this] { return GetSecondsRun() - mLastPressSeconds > kDoubleClickSeconds; }, "a single click");
    }
    mLastPress = point;
    mLastPressSeconds = GetSecondsRun();
    Press(point);
}

void GameDriver::ClickAt(math::Vector2 point) {
    PressAnew(point);
    Release();
}

void GameDriver::ClickLayer(std::u16string_view layout, std::u16string_view layer, math::Vector2 shift) {
    ClickAt(CenterOf(layout, layer) + shift);
}

GameField& GameDriver::GetField() const {
    const auto* screen = FindFrame<GameScreen>();
    if (screen == nullptr) {
        throw std::runtime_error("No level is on screen");
    }
    return screen->GetField();
}

math::Vector2 GameDriver::CenterOf(Cell cell) const {
    const math::Vector3 center = GetField().GetBoard().CellCentre(cell);
    return {center.x, center.y};
}

// The path needs at least one cell. The button stays down at the end, so a test can look at the
// drawn path before it calls Release.
void GameDriver::TracePath(const std::vector<Cell>& cells) {
    PressAnew(CenterOf(cells.front()));
    for (const Cell cell : std::span(cells).subspan(1)) {
        MoveMouse(CenterOf(cell));
    }
}

void GameDriver::PlayPath(const std::vector<Cell>& cells) {
    TracePath(cells);
    Release();
    Await([this] { return !GetField().GetBoard().IsExecuting(); }, "the move's end");
}

} // namespace test
