/*
 * Builds the board from a level's setup and moves it on frame by frame. A move lives as one or
 * more executors, from Execute until UpdateExecutors drops them; when the last is gone, the groups
 * are rebuilt before the level is told. Cells only point at chips, while mLiveChips owns them and
 * lets each go once it reports that it is finished. While the listener is paused, Update does
 * nothing at all.
 */
#include "Game/Level/Board/TavrinBoard.h"

#include "Core/Gui/LayoutLayers.h"
#include "Game/Level/Chips/ChipTraits.h"
#include "Game/Level/Chips/TavrinChip.h"
#include "Game/Level/Effects/ParticlesController.h"
#include "Game/Level/Execution/PathExecutor.h"
#include "Game/Level/Rules/RandomChoice.h"

#include <algorithm>

namespace {

constexpr float kAppearSecondsPerDiagonal = 0.07f;

template <class Test>
std::vector<Cell> FindCells(const TavrinBoard& board, Test test) {
    std::vector<Cell> cells;
    for (const Cell cell : board.Cells()) {
        // Empty cells are passed over, so during a move the result covers only chips that stand in
        // a cell.
        if (const TavrinChip* chip = board.ChipAt(cell); chip != nullptr && test(*chip)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

} // namespace

TavrinBoard::TavrinBoard(const BoardContext& context) : mContext(context), mShapeManager(*this) {
    mHitLayer.SetHitTestListener(this);
    Layer::AddChild(mHitLayer);
    // These layers take no hits, which leaves the mouse to mHitLayer.
    for (Layer* layer : std::array<Layer*, 3>{&mShapeManager, &mChipLayer, &mPathArrows}) {
        layer->SetHitTestEnabled(false);
        Layer::AddChild(*layer);
    }
}

TavrinBoard::~TavrinBoard() = default;

LFResultEnum TavrinBoard::InitFromLevel(const BoardSetup& setup, file::ImageContainer& layout) {
    mIdleEffects.RestartShineTimer();
    mIdleEffects.RestartWaveInterval();
    // Has to be set before InitGrid, which fills the board with chips of these colours.
    mColours = setup.colours;
    LF_TRY(mSkins.Load(layout));
    LF_TRY(InitGrid(setup.size, layout));
    mBonusTargets.Prepare(setup.size, setup.powers, [this](Cell cell) {
        // The null test stands before IsBonus because a cell can be empty during a move.
        return !At(cell).executing && ChipAt(cell) != nullptr && !ChipAt(cell)->IsBonus();
    });
    LF_TRY(mShapeManager.Init(layout));
    LF_TRY(mPathArrows.Init(layout, setup.size.CellCount()));
    // Moves are played without their lightning if its picture is missing.
    IgnoreResult(gui::LoadImage(u"data/fx/lightning", nullptr, mPathLightningImage));
    mShuffle.Init();
    return mBolts.Load();
}

LFResultEnum TavrinBoard::InitGrid(BoardSize size, const file::ImageContainer& layout) {
    math::Vector3 first;
    math::Vector3 last;
    LF_TRY(ReadAnchor(layout, u"field/chips/l_t", first));
    LF_TRY(ReadAnchor(layout, u"field/chips/r_b", last));
    const auto columns = static_cast<float>(size.columns);
    const auto rows = static_cast<float>(size.rows);
    // The anchors are the centres of the first and last cells, so there is one gap fewer than
    // there are cells: 700 pixels over 8 columns give cells of 100. The size must have at least
    // two columns and two rows, or this divides by zero.
    const math::Vector3 cellSize = {(last.x - first.x) / (columns - 1), (last.y - first.y) / (rows - 1), 0.0f};

    // The mouse is followed over a spare cell on every side.
    mHitLayer.SetPosition(first - cellSize * 1.5f);
    // The position lies half a cell plus the spare cell before the first centre. With 8 columns of
    // 100 the layer is 1000 wide.
    mHitLayer.SetRect({0.0f, 0.0f, (columns + 2) * cellSize.x, (rows + 2) * cellSize.y});
    return Init(size, first, cellSize);
}

LFResultEnum TavrinBoard::FillBoard() {
    for (const Cell cell : Cells()) {
        TavrinChip& chip = NewRandomChip();
        chip.SetPosition(CellCentre(cell));
        chip.SetAlpha(0.0f);
        At(cell).chip = &chip;
    }
    return LFResultEnum::Ok;
}

TavrinChip& TavrinBoard::NewRandomChip() {
    const ChipColor color = mColours[RandomIndex(mColours.size())];
    // Each chip is allocated on its own, so the reference stays good when the vector grows. The
    // caller still has to give the chip a position and a cell.
    TavrinChip& chip = *mLiveChips.emplace_back(std::make_unique<TavrinChip>(*this));
    chip.Init(color);
    mChipLayer.AddChild(chip);
    return chip;
}

TavrinChip* TavrinBoard::ChipAt(Cell cell) const {
    // The cast is unchecked, so nothing but a TavrinChip may be put into a cell. Null stays null.
    return static_cast<TavrinChip*>(At(cell).chip);
}

std::vector<Cell> TavrinBoard::FindBonusCells() const {
    return FindCells(*this, [](const TavrinChip& chip) { return chip.IsBonus(); });
}

std::vector<Cell> TavrinBoard::FindPlainCells() const {
    return FindCells(*this, [](const TavrinChip& chip) { return !chip.IsBonus(); });
}

void TavrinBoard::StartAppearing() {
    mAppearing = true;
    for (const Cell cell : Cells()) {
        // The chip at column 2, row 3 is passed 5 * 0.07 = 0.35 seconds.
        ChipAt(cell)->Appear(kAppearSecondsPerDiagonal * static_cast<float>(cell.column + cell.row));
    }
}

LFResultEnum TavrinBoard::SetLocked(bool locked) {
    mLocked = locked;
    return SetDisabled(locked);
}

void TavrinBoard::StopChipEffects() {
    for (const auto& chip : mLiveChips) {
        chip->StopEffects();
    }
}

void TavrinBoard::MakeBonusChip(Cell cell, BonusKind kind, Change change) {
    ChipAt(cell)->StartBonusChange(kind);
    // The change plays on collection, so AtOnce collects the chip here, and otherwise that is left
    // to a move.
    if (change == Change::AtOnce) {
        ChipAt(cell)->Collect();
    }
}

bool TavrinBoard::IsAnyChipChanging() const {
    return std::ranges::any_of(mLiveChips, [](const auto& chip) { return chip->IsChanging(); });
}

void TavrinBoard::FinishBonusChanges() {
    for (const auto& chip : mLiveChips) {
        chip->FinishBonusChange();
    }
}

void TavrinBoard::FireCell(Cell cell) {
    // Targets otherwise appear while a path is drawn. There is no path here, so the chip must get
    // them before the executor starts.
    ChipAt(cell)->ShowBonusTargets(cell);
    Execute({&cell, 1});
}

void TavrinBoard::Execute(std::span<const Cell> cells) {
    // The span may point at something short-lived, such as FireCell's parameter, so the executor
    // must not hold on to it after Start.
    mExecutors.emplace_back(std::make_unique<PathExecutor>(*this))->Start(cells);
}

void TavrinBoard::OnChipCollected(const TavrinChip& chip) {
    // A bonus chip counts as used, not as a collected colour, and throws no crust.
    if (chip.IsBonus()) {
        mContext.listener.OnBonusUsed(chip.GetBonusKind());
        return;
    }
    const ChipTraits& traits = TraitsOf(chip.GetChipColor());
    mContext.lowerParticles.Play(traits.lowerCrust, chip.GetPosition());
    mContext.upperParticles.Play(traits.upperCrust, chip.GetPosition());
    mContext.listener.OnChipCollected(chip.GetChipColor());
}

// Only the first area is marked: where a chained bonus strikes next is a surprise.
void TavrinBoard::ShowBonusTargets(BonusKind kind, Cell cell, Marking marking, BonusTargetList& targets) {
    // The list is filled for Silent too; only the marks on the chips are left out.
    mBonusTargets.Compute(kind, cell, targets);
    if (marking == Marking::Silent || targets.areas.empty()) {
        return;
    }
    for (const Cell target : targets.areas.front().blast) {
        if (TavrinChip* chip = ChipAt(target)) {
            chip->AddTargetSource(CellCentre(target), cell);
        }
    }
}

void TavrinBoard::HideBonusTargets(const BonusTargetList& targets) {
    if (targets.areas.empty()) {
        return;
    }
    const std::vector<Cell>& blast = targets.areas.front().blast;
    for (const Cell target : blast) {
        if (TavrinChip* chip = ChipAt(target)) {
            // Marks are added under the cell of the bonus, so the blast has to begin with that
            // cell for them to be found again.
            chip->RemoveTargetSource(blast.front());
        }
    }
}

LFResultEnum TavrinBoard::Update(float dt) {
    if (mContext.listener.IsPaused()) {
        return LFResultEnum::Ok;
    }
    mPathArrows.Update(dt);
    UpdateExecutors(dt);
    UpdateChips(dt);
    mShapeManager.Update(dt);
    // The idle effects use the chip of a cell without a null test, so they must not run during a
    // move, when cells can be empty.
    if (!IsExecuting() && !mLocked && !mAppearing && !IsShuffling()) {
        mIdleEffects.Update(dt);
    }
    UpdateAppearing();
    UpdateShuffle(dt);
    return LFResultEnum::Ok;
}

void TavrinBoard::UpdateExecutors(float dt) {
    if (!IsExecuting()) {
        return;
    }
    // Repeated in each frame of a move, so the pause before a wave counts from its end.
    mIdleEffects.ResetIdleTime();
    for (const auto& executor : mExecutors) {
        executor->Update(dt);
    }
    std::erase_if(mExecutors, [](const auto& executor) { return executor->IsFinished(); });
    if (!IsExecuting()) {
        // The changes are finished first, so that the groups are built from the chips as they will
        // stay.
        FinishBonusChanges();
        RebuildGroups();
        // The loop over mExecutors is over by now, so the handler can call FireCell, which adds to
        // it.
        mContext.listener.CheckAfterMove();
        StartRememberedPress();
    }
}

void TavrinBoard::UpdateChips(float dt) {
    // Nothing that a chip does in its Update may create another chip, because a growing vector
    // would break this loop.
    for (const auto& chip : mLiveChips) {
        chip->Update(dt);
    }
    // A cell must have let go of its chip before the chip reports that it is finished, or the
    // cell's pointer would dangle.
    std::erase_if(mLiveChips, [](const auto& chip) { return chip->IsFinished(); });
}

void TavrinBoard::UpdateAppearing() {
    if (mAppearing && std::ranges::none_of(mLiveChips, [](const auto& chip) { return chip->IsAppearing(); })) {
        // Cleared before the call, so the level hears of each appearance once.
        mAppearing = false;
        mContext.listener.ShowStartText();
    }
}

void TavrinBoard::UpdateShuffle(float dt) {
    if (!IsShuffling()) {
        return;
    }
    mShuffle.Step(dt);
    // True only in the frame in which Step ends the shuffle. The colours have moved by then, so
    // the groups are rebuilt before the level asks for a move.
    if (!IsShuffling()) {
        RebuildGroups();
        mContext.listener.OnShuffleDone();
    }
}
