#pragma once

#include "Game/Level/Layers/LayerFactory.h"

/// In groups of three digits: "1 234 567".
std::u16string FormatScore(int score);

class ScorePanel final : public layer::Layer {
public:
    LFResultEnum Init(file::ImageContainer& layout);

    void Add(int points);
    int GetTotal() const { return mTotal; }

private:
    void ShowTotal();

    LayerFactory::CreatedImage mBackground;
    LayerFactory::CreatedText mText;
    int mTotal = 0;
};
