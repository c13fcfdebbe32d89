#pragma once

// The board that is played on. It turns the mouse into paths and paths into moves, and runs every animation of its
// chips from its widget update. Whenever no move is running, each cell holds one chip that stands at its centre.
//
// Ownership. The board owns its chips, also those that have left their cells and are still fading, and the executors
// of running moves. It borrows its BoardContext, none of which it touches when it dies.

#include "Core/Layer/RectHitLayer.h"
#include "Game/Level/Board/Board.h"
#include "Game/Level/Board/BoardIdleEffects.h"
#include "Game/Level/Board/BoardListener.h"
#include "Game/Level/Board/BoardShuffle.h"
#include "Game/Level/Board/PathArrows.h"
#include "Game/Level/Bonuses/LightningBolts.h"
#include "Game/Level/Chips/ChipSkins.h"
#include "Game/Level/Figures/ShapeManager.h"
#include "Game/Level/Rules/BonusTargets.h"

class MoviesController;
class ParticlesController;
class PathExecutor;
class ShapePanel;
class TavrinChip;

/// The parts of a level that its board works with.
struct BoardContext {
    BoardListener& listener;
    ParticlesController& lowerParticles;
    ParticlesController& upperParticles;
    MoviesController& movies;
    ShapePanel& shapePanel;
};

struct BoardSetup {
    BoardSize size;
    /// At least one; a colour listed twice comes twice as often.
    std::vector<ChipColor> colours;
    BonusPowers powers;
};

class TavrinBoard : public match3::Board {
public:
    /// When a chip that is to become a bonus plays its change.
    enum class Change { WhenCollected, AtOnce };
    /// Whether the chips that a bonus would hit show it.
    enum class Marking { Show, Silent };

    explicit TavrinBoard(const BoardContext& context);
    ~TavrinBoard() override;

    /// Fills the board with chips that stay invisible until StartAppearing.
    LFResultEnum InitFromLevel(const BoardSetup& setup, file::ImageContainer& layout);

    void StartAppearing();
    /// Only while no move is running.
    void StartShuffle() { mShuffle.Start(); }

    /// A locked board is disabled and has no idle effects; a running move goes on.
    LFResultEnum SetLocked(bool locked);
    bool IsLocked() const { return mLocked; }
    /// While blocked, no path is started, changed or released.
    void SetInputBlocked(bool blocked) { mInputBlocked = blocked; }
    bool IsInputBlocked() const { return mInputBlocked; }
    /// Drops the path being drawn, with its figures.
    void CancelSelection();
    /// Ends the sparkle of the bonus chips.
    void StopChipEffects();

    bool HasMove() const { return GetGroups().HasMove(); }
    bool IsExecuting() const { return !mExecutors.empty(); }
    bool IsShuffling() const { return !mShuffle.IsIdle(); }

    /// Null while the cell waits for a falling chip.
    TavrinChip* ChipAt(Cell cell) const;
    /// The cells whose chips are bonus chips, and those whose chips are plain.
    std::vector<Cell> FindBonusCells() const;
    std::vector<Cell> FindPlainCells() const;

    void MakeBonusChip(Cell cell, BonusKind kind, Change change);
    /// Whether a collected chip is still on its way to being a bonus chip.
    bool IsAnyChipChanging() const;
    /// From now on the new bonus chips can be collected like any other.
    void FinishBonusChanges();
    /// Fires the cell's bonus chip as a move of its own, which costs none.
    void FireCell(Cell cell);

    /// A chip of one of the level's colours, in no cell yet.
    TavrinChip& NewRandomChip();
    void OnChipCollected(const TavrinChip& chip);
    virtual void ShowBonusTargets(BonusKind kind, Cell cell, Marking marking, BonusTargetList& targets);
    virtual void HideBonusTargets(const BonusTargetList& targets);

    const BoardContext& GetContext() const { return mContext; }
    const ChipSkins& GetSkins() const { return mSkins; }
    const LightningBolts& GetBolts() const { return mBolts; }
    const render::Image* GetPathLightningImage() const { return mPathLightningImage.get(); }
    ShapeManager& GetShapeManager() { return mShapeManager; }

    void AddPathPoint(Cell cell) override;
    void RemovePathPoint() override;

    LFResultEnum Update(float dt) override;

protected:
    LFResultEnum Fill() override { return FillBoard(); }

    LFResultEnum OnMouseDown(const math::Vector3& point, input::MouseButton button) override;
    LFResultEnum MakeCaptureInfo(widget::MouseCapture& capture, const math::Vector3& point) override;
    LFResultEnum OnWidgetMouseDown(const math::Vector3& point, input::MouseButton button) override;
    LFResultEnum OnWidgetMouseMove(const math::Vector3& point) override;
    LFResultEnum OnCaptureMouseDrag(const widget::MouseCapture& capture, const math::Vector3& point) override;
    LFResultEnum OnCaptureMouseUp(const widget::MouseCapture& capture, const math::Vector3& point,
                                  input::MouseButton button) override;

private:
    LFResultEnum InitGrid(BoardSize size, const file::ImageContainer& layout);
    LFResultEnum FillBoard();

    /// For a point of the hit layer.
    Cell CellUnder(const math::Vector3& point) const;
    bool CanDrawPath() const { return !IsExecuting() && !mInputBlocked && !IsDisabled(); }
    void ExtendPathToPointer();
    void CommitPath();
    void StartRememberedPress();

    void Execute(std::span<const Cell> cells);
    void UpdateExecutors(float dt);
    void UpdateChips(float dt);
    void UpdateAppearing();
    void UpdateShuffle(float dt);

    BoardContext mContext;
    std::vector<ChipColor> mColours;
    ChipSkins mSkins;
    LightningBolts mBolts;
    std::unique_ptr<render::Image> mPathLightningImage;
    BonusTargets mBonusTargets;

    layer::RectHitLayer mHitLayer;
    ShapeManager mShapeManager;
    layer::Layer mChipLayer;
    PathArrows mPathArrows;

    std::vector<std::unique_ptr<TavrinChip>> mLiveChips;
    std::vector<std::unique_ptr<PathExecutor>> mExecutors;
    BoardShuffle mShuffle{*this};
    BoardIdleEffects mIdleEffects{*this};

    Cell mPressedCell;
    Cell mPointerCell;
    bool mPressRemembered = false; ///< The button went down when no path could start, and is still down.
    bool mLocked = false;
    bool mAppearing = false;
    bool mInputBlocked = false;
};
