/*
 * Plays baked particle effects by name, each on an emitter of its own, and checks how long they
 * last in a given loop mode. The game is started in its menu first, and the emitters then come
 * from the shared particle system. One update covers the whole span, and the emitter's state tells
 * whether it is still playing. Looped effects are only checked for being there.
 */
#include "Core/Render/Particles/ParticleSystem.h"
#include "Game/Level/Bonuses/UpgradedPowers.h"
#include "Tests/Support/GameDriver.h"

namespace {

using render::ParticleEmitter;
using LoopMode = ParticleEmitter::LoopMode;

class BakedEffects : public testing::Test {
protected:
    BakedEffects() { mGame.StartInMenu(); }

    /// Whether the effect is still playing after so many seconds in that mode.
    static bool Outlasts(const std::string& name, LoopMode mode, double seconds) {
        const std::unique_ptr<ParticleEmitter> emitter = render::ParticleSystem::Instance().CreateEmitter(name);
        if (!emitter) {
            // The false returned below would satisfy an EXPECT_FALSE, so a missing effect is
            // reported as a failure here.
            ADD_FAILURE() << "There is no effect " << name;
            return false;
        }
        emitter->SetLoopMode(mode);
        emitter->SetState(ParticleEmitter::State::Playing);
        emitter->Update(seconds);
        return emitter->GetState() == ParticleEmitter::State::Playing;
    }

    test::GameDriver mGame;
};

TEST_F(BakedEffects, WhatTheGamePlaysOnceLastsAMomentAndIsSoonOver) {
    std::vector<std::string> names = {"blow_01", "blow_02",    "blow_03",     "blow_04",    "blow_05",    "blow_06",
                                      "sq_01",   "la_target2", "la_target_3", "btn_over_0", "btn_over_1", "meteor"};
    for (const std::string color : {"red", "blue", "green", "yellow"}) {
        for (const char* kind : {"_t", "_t_fast", "_crust_a", "_crust_b"}) {
            names.push_back(color + kind);
        }
    }
    for (const std::string& name : names) {
        // Each effect must keep both limits: alive at 0.35 s and finished by 1.25 s. The second
        // call makes a new emitter, so its time starts at 0 again.
        EXPECT_TRUE(Outlasts(name, LoopMode::Once, 0.35)) << name;
        EXPECT_FALSE(Outlasts(name, LoopMode::Once, 1.25)) << name;
    }
}

TEST_F(BakedEffects, EveryBlastThatTheUpgradesReachHasAnEffectOfItsSize) {
    PlayerProgress& progress = *Services().progress;
    int widest = 0;
    for (int level = 0; level <= kMaxUpgradeLevel; ++level) {
        progress.SetUpgradeLevel(UpgradeKind::Bomb, level);
        progress.SetUpgradeLevel(UpgradeKind::ChainedBomb, level);
        BonusTargets targets;
        targets.Prepare({8, 8}, UpgradedPowers(*Services().config, progress), [](Cell) { return true; });
        for (const BonusKind kind : {BonusKind::Bomb, BonusKind::ChainedBomb}) {
            BonusTargetList list;
            targets.Compute(kind, {3, 3}, list);
            for (const BonusArea& area : list.areas) {
                // Effects are numbered from 1 and radii from 0, so a radius of 2 needs blow_03.
                EXPECT_TRUE(Outlasts("blow_0" + std::to_string(area.radius + 1), LoopMode::Once, 0.35));
                widest = std::max(widest, area.radius);
            }
        }
    }
    // Fails if no area came up or all had radius 0, in which case the loop above would have proved
    // little.
    EXPECT_GT(widest, 0);
}

TEST_F(BakedEffects, WhatTheGameSustainsEndsByItselfOnlyIfNothingWillStopIt) {
    EXPECT_FALSE(Outlasts("slot_flash", LoopMode::Sustain, 1.25));
    EXPECT_FALSE(Outlasts("btn_over_2", LoopMode::Sustain, 1.25));
    EXPECT_TRUE(Outlasts("slot", LoopMode::Sustain, 10));
}

TEST_F(BakedEffects, WhatTheGameLoopsIsThereWithItsAtlas) {
    EXPECT_NE(render::ParticleSystem::Instance().GetAtlas(0), nullptr);
    for (const char* name : {"bonus_sp", "scroll_t1", "sshh", "fly", "flash_00", "clouds", "vol_a", "scroll",
                             "bonus_lg", "btn_ef_0", "star"}) {
        EXPECT_NE(render::ParticleSystem::Instance().CreateEmitter(name), nullptr) << name;
    }
}

} // namespace
