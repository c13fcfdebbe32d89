#pragma once

#include "Core/File/ImageContainer.h"
#include "Core/Widget/FrameManager.h"
#include "Game/Level/Board/TavrinBoard.h"
#include "Game/Level/Effects/MoviesController.h"
#include "Game/Level/Effects/ParticlesController.h"
#include "Game/Level/Figures/ShapePanel.h"
#include "Tests/Support/BoardPainting.h"
#include "Tests/Support/TestRenderer.h"

#include <filesystem>

namespace test {

constexpr float kFrameSeconds = 1.0f / 60;

/// A board on the game's own content, played with the mouse, without a level around it: nothing ever ends the play.
class BoardStage : private BoardListener {
public:
    struct Options {
        std::vector<ChipColor> newChips = {ChipColor::Blue};
        std::vector<FigureKind> figures = {};
        BonusPowers powers = {4, 8, {4, 1}, {4, 1}};
        TestRenderer::Backend backend = TestRenderer::Backend::Recording;
    };

    /// What the board has told its level.
    struct Reports {
        std::string collected; ///< A letter for each chip.
        std::vector<FigureKind> figures;
        int starts = 0;
        int moves = 0;
        int checks = 0;
        int shuffles = 0;
    };

    explicit BoardStage(Options options);
    BoardStage(const Rows& rows, Options options);
    explicit BoardStage(const Rows& rows);
    ~BoardStage() override;

    /// Replaces the panel and the board as a restart does. The new chips are invisible.
    void Restart();

    void Press(Cell cell);
    void DragTo(Cell cell);
    void Release();
    /// Presses on the first cell and drags to each of the others.
    void Trace(const Cells& pointer);
    /// Traces, releases, and runs until the board is at rest.
    void Play(const Cells& pointer);

    void Step(float dt = kFrameSeconds);
    void Run(float seconds);
    /// Returns the seconds that it took. A minute is a failure.
    float RunUntil(const std::function<bool()>& done);
    float FinishMove();
    void Draw();

    Rows Read(BoardSize size) const { return ReadRows(*board, size); }

private:
    std::filesystem::path mPreviousFolder;
    Options mOptions;
    TestRenderer mRenderer;
    std::unique_ptr<file::ImageContainer> mLayout;
    widget::FrameManager mFrames;
    widget::Frame mScreen;
    layer::Layer mField;
    ParticlesController mLowerParticles;

public:
    ParticlesController particles;
    MoviesController movies;
    std::unique_ptr<ShapePanel> panel;
    std::unique_ptr<TavrinBoard> board;
    Reports reports;
    bool paused = false;

private:
    math::Vector2 PointOf(Cell cell) const;

    void ShowStartText() override { ++reports.starts; }
    void OnMoveMade() override { ++reports.moves; }
    void OnChipCollected(ChipColor color) override { reports.collected += kColorLetters.at(KindIndex(color)); }
    void OnBonusUsed(BonusKind kind) override { reports.collected += kBonusLetters.at(KindIndex(kind)); }
    void OnFigureMade(FigureKind kind) override { reports.figures.push_back(kind); }
    void CheckAfterMove() override { ++reports.checks; }
    void OnShuffleDone() override { ++reports.shuffles; }
    bool IsPaused() const override { return paused; }
};

} // namespace test
