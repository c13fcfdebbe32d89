// The part of TavrinBoard that turns the mouse into paths. All points are in the hit layer's space.

#include "Game/Level/Board/TavrinBoard.h"

#include <algorithm>

// The board's cells begin one cell in from the layer's corner, so one is taken off the truncated
// quotient: with cells 50 wide, x = 120 gives 2.4, then 2, then column 1, and x = 30 gives -1. Far
// to the left or above, the clamp holds the index at -2. There is no upper clamp, so callers test
// the result with IsValidCell or IsInDragRange.
Cell TavrinBoard::CellUnder(const math::Vector3& point) const {
    const auto index = [](float position, float size) { return math::Truncate(std::max(position / size, -1.0f)) - 1; };
    return {index(point.x, GetCellSize().x), index(point.y, GetCellSize().y)};
}

// Capture is decided anew for this press, before the base class handles it, so that a press beside
// the cells starts no drag.
LFResultEnum TavrinBoard::OnMouseDown(const math::Vector3& point, input::MouseButton button) {
    SetCapturesMouse(IsValidCell(CellUnder(point)));
    return WidgetHitTestListener::OnMouseDown(point, button);
}

LFResultEnum TavrinBoard::MakeCaptureInfo(widget::MouseCapture& capture, const math::Vector3& point) {
    capture.relativeToParent = false;
    return WidgetHitTestListener::MakeCaptureInfo(capture, point);
}

// Both cells are stored before the validity test, so a press outside the board replaces the cells
// of an earlier one. A path still selected is cancelled first. If no path can be drawn yet, the
// press is kept for StartRememberedPress instead of being lost.
LFResultEnum TavrinBoard::OnWidgetMouseDown(const math::Vector3& point, input::MouseButton /*button*/) {
    mPressedCell = CellUnder(point);
    mPointerCell = mPressedCell;
    if (!IsValidCell(mPressedCell)) {
        return LFResultEnum::Ok;
    }
    if (GetSelection().Length() != 0) {
        CancelSelection();
    }
    mPressRemembered = !CanDrawPath();
    if (!mPressRemembered) {
        GetSelection().Start(mPressedCell);
    }
    return LFResultEnum::Ok;
}

LFResultEnum TavrinBoard::OnWidgetMouseMove(const math::Vector3& point) {
    mPointerCell = CellUnder(point);
    return LFResultEnum::Ok;
}

LFResultEnum TavrinBoard::OnCaptureMouseDrag(const widget::MouseCapture& /*capture*/, const math::Vector3& point) {
    const Cell cell = CellUnder(point);
    // A cell out of range leaves mPointerCell at the last one accepted, and the comparison keeps
    // small moves within one cell from extending the path again.
    if (mInputBlocked || !IsInDragRange(cell) || cell == mPointerCell) {
        return LFResultEnum::Ok;
    }
    // Set even while no path can be drawn, because StartRememberedPress later extends the path to
    // this cell.
    mPointerCell = cell;
    if (CanDrawPath()) {
        ExtendPathToPointer();
    }
    return LFResultEnum::Ok;
}

LFResultEnum TavrinBoard::OnCaptureMouseUp(const widget::MouseCapture& capture, const math::Vector3& point,
                                           input::MouseButton button) {
    LF_TRY(WidgetListener::OnCaptureMouseUp(capture, point, button));
    // Cleared before the early return, so that a press let go while the board was busy does not
    // start a path afterwards.
    mPressRemembered = false;
    mIdleEffects.ResetIdleTime();
    if (!CanDrawPath()) {
        return LFResultEnum::Ok;
    }
    if (GetSelection().Length() >= kMinPathLength) {
        CommitPath();
    } else {
        CancelSelection();
    }
    return LFResultEnum::Ok;
}

void TavrinBoard::ExtendPathToPointer() {
    GetSelection().ExtendTo(mPointerCell);
    mShapeManager.Detect(GetSelection().Cells());
}

void TavrinBoard::CommitPath() {
    // The shape manager and the execution both read the selected cells, so the selection is ended
    // after them.
    mShapeManager.OnRelease(GetSelection().Cells());
    Execute(GetSelection().Cells());
    GetSelection().End(ChipSelection::Targets::Keep);
    mContext.listener.OnMoveMade();
}

void TavrinBoard::CancelSelection() {
    GetSelection().End(ChipSelection::Targets::Hide);
    // The figures of a running move have had their bonuses, so the panel must still get to count them.
    if (!IsExecuting()) {
        mShapeManager.Clear();
    }
}

void TavrinBoard::StartRememberedPress() {
    // The capture shows that the button is still held. The path then starts at the cell first
    // pressed and goes straight on to where the pointer has moved since.
    if (mPressRemembered && HasCapture() && CanDrawPath()) {
        GetSelection().Start(mPressedCell);
        ExtendPathToPointer();
    }
}

void TavrinBoard::AddPathPoint(Cell cell) {
    mPathArrows.AddPoint(CellCentre(cell));
}

void TavrinBoard::RemovePathPoint() {
    mPathArrows.RemovePoint();
}
