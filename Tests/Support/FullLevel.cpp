#include "Tests/Support/FullLevel.h"

#include "Tests/Support/BoardPainting.h"

namespace test {

void InstallFullLevel(const GameDriver& game) {
    game.SetLevels({"num='1' moves='0' time='3600' chips='4' A1='99999' FF='999' BB='9999'"});
    game.SetPlayer();
}

void FireBonusChain(TavrinBoard& board) {
    Paint(board, {"rrbbrrbb", //
                  "b.r.b.r.", //
                  ".r.bH.b.", //
                  "r.CLBL.r", //
                  ".b.BCH.b", //
                  "r.b.r.b.", //
                  ".r.b.r.b", //
                  "bbrrbbrr"});
    board.FireCell({3, 3});
}

} // namespace test
