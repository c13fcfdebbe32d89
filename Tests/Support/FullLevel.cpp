/*
 * Writes the level table and player that the game reads at its start, paints a fixed board and
 * fires one cell of it, and takes snapshots of four counters. Snapshots from before and after a
 * frame are equal if the frame changed none of them.
 */
#include "Tests/Support/FullLevel.h"

#include "Core/Render/Particles/ParticleSystem.h"
#include "Game/Level/Effects/MoviesController.h"
#include "Game/Services.h"
#include "Game/Shell/SoundBank.h"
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
    // Counted from zero, row 3 and column 3 of the painting hold an L.
    board.FireCell({3, 3});
}

EffectCounts EffectCounts::Of(const TavrinBoard& board) {
    return {.emitters = render::ParticleSystem::Instance().GetCreatedCount(),
            .scenes = board.GetContext().movies.GetPlayedCount(),
            .sounds = SoundBank::Instance().GetLoadedCount(),
            .crystals = Services().progress->GetCrystals()};
}

} // namespace test
