/*
 * Sets a board up from rows of letters, reads it back as rows, and checks that it has come to
 * rest. Paint changes the chips in place and rebuilds the board's groups once all of them are
 * final. IsAtRest reports the first fault that FindFault names.
 */
#include "Tests/Support/BoardPainting.h"

#include "Game/Level/Board/TavrinBoard.h"
#include "Game/Level/Chips/TavrinChip.h"

namespace test {
namespace {

void FinishAnimation(TavrinChip& chip) {
    chip.Update(1.0f);
    chip.Update(1.0f);
}

// Gives the first fault in the order of the table, or null. A missing chip must return early,
// because building the table reads the chip.
const char* FindFault(const TavrinBoard& board, Cell cell) {
    const TavrinChip* chip = board.ChipAt(cell);
    if (chip == nullptr) {
        return "has no chip";
    }
    const std::pair<bool, const char*> faults[] = {
        {board.At(cell).executing || board.At(cell).fallingGroup != nullptr, "is still part of a move"},
        {chip->IsFalling() || chip->GetPosition() != board.CellCentre(cell), "has its chip off its centre"},
        {chip->GetAlpha() != 1.0f || chip->GetScale().NotEquals({1.0f, 1.0f, 1.0f}), "has a faded or scaled chip"},
        {chip->IsBonus() != (chip->GetCode() == MatchCode::Wildcard), "has a chip that is neither plain nor a bonus"},
        {chip->IsBonusPending(), "has a chip that is still to become a bonus"},
        {chip->IsTargeted() && board.GetSelection().Length() == 0, "has a chip that is still targeted"},
    };
    for (const auto& [found, fault] : faults) {
        if (found) {
            return fault;
        }
    }
    return nullptr;
}

} // namespace

void Paint(TavrinBoard& board, const Rows& rows) {
    for (const Cell cell : board.Cells()) {
        // The empty check comes first, as SizeOf reads the front row. That row gives the width, so
        // a shorter one below it makes LetterAt throw.
        const char letter = !rows.empty() && SizeOf(rows).Contains(cell) ? LetterAt(rows, cell) : '.';
        const ChipColor chequer = (cell.column + cell.row) % 2 == 0 ? ChipColor::Green : ChipColor::Yellow;
        TavrinChip& chip = *board.ChipAt(cell);
        chip.StopEffects();
        // A bonus letter has no colour, so its chip takes the chequer colour before it becomes a
        // bonus. Cell (3, 2) has the odd sum 5 and gets yellow.
        chip.ShuffleReskin(ColorOf(letter) != ChipColor::None ? ColorOf(letter) : chequer);
        if (BonusOf(letter) != BonusKind::None) {
            board.MakeBonusChip(cell, BonusOf(letter), TavrinBoard::Change::AtOnce);
        }
        FinishAnimation(chip);
    }
    board.FinishBonusChanges();
    board.RebuildGroups();
}

Rows ReadRows(const TavrinBoard& board, BoardSize size) {
    Rows rows = BlankRows(size);
    for (const Cell cell : size) {
        if (const TavrinChip* chip = board.ChipAt(cell)) {
            // A bonus is written by its kind alone; a '.' that Paint filled reads back as g or y.
            LetterAt(rows, cell) = chip->IsBonus() ? kBonusLetters.at(KindIndex(chip->GetBonusKind()))
                                                   : kColorLetters.at(KindIndex(chip->GetChipColor()));
        }
    }
    return rows;
}

testing::AssertionResult IsAtRest(const TavrinBoard& board) {
    // Checked first, so that the message names the running move and not a chip.
    if (board.IsExecuting()) {
        return testing::AssertionFailure() << "a move is running";
    }
    for (const Cell cell : board.Cells()) {
        if (const char* fault = FindFault(board, cell)) {
            return testing::AssertionFailure() << "cell " << testing::PrintToString(cell) << ' ' << fault;
        }
    }
    return testing::AssertionSuccess();
}

} // namespace test
