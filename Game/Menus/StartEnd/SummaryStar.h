#pragma once

#include "Game/Level/Effects/StandingEffect.h"
#include "Game/Level/Layers/LayerFactory.h"

/// One of the summary's stars. It fills from the bottom, and bursts and shines once it is full.
class SummaryStar {
public:
    static constexpr unsigned kUnits = 7;

    /// The layout's stars are numbered from 1.
    LFResultEnum Init(file::ImageContainer& layout, layer::Layer& parent, int number);

    /// Returns the units that are left for the next star.
    unsigned Fill(unsigned units);
    void Update(float seconds);

private:
    LayerFactory::CreatedImage mEmpty;
    LayerFactory::CreatedProgress mFilled;
    StandingEffect mBurst{"btn_over_2", StandingEffect::Emitter::LoopMode::Sustain};
    StandingEffect mShine{"star", StandingEffect::Emitter::LoopMode::Loop};
};
