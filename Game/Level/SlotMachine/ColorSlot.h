#pragma once

#include "Game/Level/Kinds.h"
#include "Game/Level/Layers/LayerFactory.h"

/// A gauge that chips of one colour charge. It counts down the last five.
class ColorSlot {
public:
    LFResultEnum Init(file::ImageContainer& layout, layer::Layer& parent, ChipColor color);

    /// Empties the slot.
    void SetCapacity(int capacity);
    /// Returns what did not fit.
    int Add(int amount);
    bool IsFull() const { return mFill->IsFull(); }
    int GetMissing() const { return static_cast<int>(mFill->GetMax() - mFill->GetValue()); }

    /// A hidden slot leaves its back to the reel, and goes on charging.
    void Show();
    void Hide();

    ChipColor GetColour() const { return mColor; }
    layer::ImageLayer& GetBackLayer() const { return *mBack; }

private:
    void Refresh();

    ChipColor mColor = ChipColor::None;
    LayerFactory::CreatedImage mBack;
    LayerFactory::CreatedProgress mFill;
    LayerFactory::CreatedImage mGem;
    LayerFactory::CreatedText mCounter;
};
