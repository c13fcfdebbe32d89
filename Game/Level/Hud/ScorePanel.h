#pragma once

#include "Game/Level/Layers/LayerFactory.h"

/// Writes the score over the text, in groups of three digits: "1 234 567".
void FormatScore(int score, std::u16string& text);

class ScorePanel final : public layer::Layer {
public:
    LFResultEnum Init(file::ImageContainer& layout);

    void Add(int points);
    int GetTotal() const { return mTotal; }

private:
    void ShowTotal();

    LayerFactory::CreatedImage mBackground;
    LayerFactory::CreatedText mText;
    std::u16string mShown; ///< Kept, so that a new total is written into the same storage.
    int mTotal = 0;
};
