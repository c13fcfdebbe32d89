#pragma once

#include "Tests/Support/BoardRows.h"

#include <gtest/gtest.h>

class TavrinBoard;

namespace test {

/// Turns the chips of a board at rest into those of the rows, at once. The rows start at the top left; a '.', and
/// every cell beyond them, gets green or yellow in a chequer, which holds no move.
void Paint(TavrinBoard& board, const Rows& rows);

/// The top left part of that size, with '.' for a cell without a chip.
Rows ReadRows(const TavrinBoard& board, BoardSize size);

/// Whether every cell holds a chip of its own that stands at its centre, fully shown and free of any move.
testing::AssertionResult IsAtRest(const TavrinBoard& board);

} // namespace test
