/*
 * Follows each figure from the drawn path to the panel. Detect builds the shapes in mFigures,
 * OnRelease works out their bonuses before the path is collected, and FigureStep, called once per
 * collected cell, moves them to mFlying. Update flies them and tells the panel of each arrival.
 */
#include "Game/Level/Figures/ShapeManager.h"

#include "Core/Base/StringFormat.h"
#include "Core/Gui/LayoutLayers.h"
#include "Game/Level/Board/TavrinBoard.h"
#include "Game/Level/Figures/Shape.h"
#include "Game/Level/Figures/ShapePanel.h"

ShapeManager::ShapeManager(TavrinBoard& board) : mBoard(board) {}

ShapeManager::~ShapeManager() = default;

LFResultEnum ShapeManager::Init(file::ImageContainer& layout) {
    for (std::size_t index = 0; index < mOverlays.size(); ++index) {
        LF_TRY(gui::LoadImage(base::Format(u"field/figure_chees_%d", index + 1), &layout, mOverlays[index]));
    }
    return LFResultEnum::Ok;
}

void ShapeManager::Detect(std::span<const Cell> path) {
    Clear();
    for (const PathFigure& figure : FigureTable::Detect(path, mBoard.GetContext().shapePanel.GetEnabledKinds())) {
        Shape::Centres centres;
        for (std::size_t index = 0; index < kFigureLength; ++index) {
            centres[index] = mBoard.CellCentre(path[figure.start + index]);
        }
        // The number of figures so far picks the overlay, so the fourth figure has the same one as
        // the first.
        auto shape = std::make_unique<Shape>(figure.kind, *mOverlays[mFigures.size() % mOverlays.size()], centres);
        AddChild(*shape);
        // A figure that starts at index 2 takes off at step 2 + 4 = 6, when its last cell is
        // collected.
        mFigures.push_back({figure.start + kFigureLength, std::move(shape)});
    }
}

void ShapeManager::Clear() {
    mFigures.clear();
    mStepCount = 0;
}

void ShapeManager::OnRelease(std::span<const Cell> path) {
    // A quick player releases this path while figures of the last one are still on their way to the panel.
    std::array<std::size_t, kFigureKindCount> counters = {};
    // The panel counts a figure on arrival, so those in flight are added here. With 2 in the
    // panel, 1 in flight and 1 in this path, the last makes 4 and earns the bonus.
    for (const auto& shape : mFlying) {
        ++counters[KindIndex(shape->GetKind())];
    }
    std::vector<BonusKind> bonuses;
    for (const Figure& figure : mFigures) {
        const FigureKind kind = figure.shape->GetKind();
        const BonusKind bonus = mBoard.GetContext().shapePanel.Count(kind, counters[KindIndex(kind)]);
        if (bonus != BonusKind::None) {
            bonuses.push_back(bonus);
        }
    }
    // Bonuses go to the end of the path in the order earned: two on a path of nine cells take
    // indexes 7 and 8. The path must have at least as many cells as there are bonuses.
    const std::span<const Cell> cells = path.last(bonuses.size());
    for (std::size_t index = 0; index < bonuses.size(); ++index) {
        mBoard.MakeBonusChip(cells[index], bonuses[index], TavrinBoard::Change::WhenCollected);
    }
    mStepCount = 0;
}

void ShapeManager::FigureStep() {
    ++mStepCount;
    if (mFigures.empty() || mStepCount < mFigures.front().takeOffStep) {
        return;
    }
    // The shape changes owner but stays the same object, so it remains a child layer and flies on
    // from its place.
    Shape& shape = *mFlying.emplace_back(std::move(mFigures.front().shape));
    mFigures.erase(mFigures.begin());
    const BoardContext& context = mBoard.GetContext();
    shape.FlyTo(context.shapePanel.FigureCentre(shape.GetKind()), context.shapePanel.FigureSize(shape.GetKind()));
    context.listener.OnFigureMade(shape.GetKind());
}

void ShapeManager::Update(float dt) {
    for (const auto& shape : mFlying) {
        shape->Update(dt);
        if (shape->HasArrived()) {
            mBoard.GetContext().shapePanel.Fill(shape->GetKind());
        }
    }
    // Removed in the update in which it arrives, so that a figure fills just one cell of the
    // panel.
    std::erase_if(mFlying, [](const auto& shape) { return shape->HasArrived(); });
}
