/*
 * Sets up a board with its panel, effects and renderer, and plays it through mouse events and
 * fixed time steps. The constructor switches to the content folder, builds the layer tree and
 * calls Restart, which makes the panel and the board. Input goes through the frame manager, while
 * Step advances the effects, the panel and the screen. The board's reports come back through the
 * listener methods and are what the waiting helpers and tests look at.
 */
#include "Tests/Game/Board/BoardStage.h"

#include "Core/File/FileManager.h"
#include "Core/Render/Particles/ParticleSystem.h"

namespace test {
namespace {

void Expect(LFResultEnum result) {
    EXPECT_EQ(result, LFResultEnum::Ok);
}

} // namespace

BoardStage::BoardStage(Options options)
    : mPreviousFolder(std::filesystem::current_path()), mOptions(std::move(options)),
      mRenderer(mOptions.backend, {1024, 768}) {
    // The paths below are relative, so the switch comes before the first load. The old folder was
    // stored in the initialiser list and is restored by the destructor.
    std::filesystem::current_path(TESSARINE_BAKED_CONTENT);
    render::ParticleSystem::Instance().SetFolder("data/fx/");
    IgnoreResult(render::ParticleSystem::Instance().LoadFile("fx2.ptc", mRenderer.GetRender()));
    mLayout = file::FileManager::Instance().OpenPsd(u"data/gui/interface");

    mScreen.GetLayer()->AddChild(mField);
    mScreen.GetLayer()->AddChild(particles);
    mScreen.GetLayer()->AddChild(movies);
    mField.AddChild(mLowerParticles);
    Expect(mFrames.AddFrame(mScreen, widget::FrameMode::Screen, widget::Focus::Take, widget::When::Now));
    Restart();
}

// Waits for the start text before painting, so that the appearing is over when the rows are set.
BoardStage::BoardStage(const Rows& rows, Options options) : BoardStage(std::move(options)) {
    board->StartAppearing();
    RunUntil([this] { return reports.starts != 0; });
    Paint(*board, rows);
}

BoardStage::BoardStage(const Rows& rows) : BoardStage(rows, Options()) {}

BoardStage::~BoardStage() {
    // Runs before the members are destroyed, so the atlases go while the renderer still exists.
    render::ParticleSystem::Instance().ReleaseAtlases();
    std::filesystem::current_path(mPreviousFolder);
}

void BoardStage::Restart() {
    ASSERT_NE(mLayout, nullptr);
    panel = std::make_unique<ShapePanel>(particles);
    Expect(panel->Init(mOptions.figures, *mLayout));
    mField.AddChild(*panel);
    // The board's context refers to the panel, which therefore has to be made first.
    board = std::make_unique<TavrinBoard>(BoardContext{*this, mLowerParticles, particles, movies, *panel});
    Expect(board->InitFromLevel({{8, 8}, mOptions.newChips, mOptions.powers}, *mLayout));
    Expect(mScreen.AddChildWithLayer(*board, &mField));
}

math::Vector2 BoardStage::PointOf(Cell cell) const {
    return {board->CellCentre(cell).x, board->CellCentre(cell).y};
}

void BoardStage::Press(Cell cell) {
    Expect(mFrames.OnMouseDown(PointOf(cell), input::MouseButton::Left));
}

void BoardStage::DragTo(Cell cell) {
    Expect(mFrames.OnMouseDrag(PointOf(cell)));
}

void BoardStage::Release() {
    Expect(mFrames.OnMouseUp(mFrames.GetMousePosition(), input::MouseButton::Left));
}

// The cells must not be empty. Corners are enough for a straight run: {0, 0}, {3, 0} covers four
// cells.
void BoardStage::Trace(const Cells& pointer) {
    Press(pointer.front());
    for (const Cell cell : pointer) {
        DragTo(cell);
    }
}

void BoardStage::Play(const Cells& pointer) {
    Trace(pointer);
    Release();
    FinishMove();
}

void BoardStage::Step(float dt) {
    Expect(particles.Update(dt));
    Expect(mLowerParticles.Update(dt));
    Expect(movies.Update(dt));
    panel->Update(dt);
    Expect(mScreen.Update(dt));
}

void BoardStage::Run(float seconds) {
    // Rounded to whole frames, so 0.35 seconds is 21 steps even if the division gives slightly
    // less than 21.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) {
        Step();
    }
}

// The condition is tested before each step, so one that already holds returns 0. It is called once
// more at the end, which matters if it has side effects.
float BoardStage::RunUntil(const std::function<bool()>& done) {
    float seconds = 0.0f;
    for (; !done() && seconds < 60.0f; seconds += kFrameSeconds) {
        Step();
    }
    EXPECT_TRUE(done());
    return seconds;
}

float BoardStage::FinishMove() {
    const float seconds = RunUntil([this] { return !board->IsExecuting(); });
    EXPECT_TRUE(IsAtRest(*board));
    return seconds;
}

void BoardStage::Draw() {
    Expect(mRenderer.DrawFrame([this](render::Graphics& graphics) { Expect(mFrames.Draw(graphics)); }));
}

} // namespace test
