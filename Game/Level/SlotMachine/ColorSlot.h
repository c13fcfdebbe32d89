#pragma once

#include "Game/Level/Kinds.h"
#include "Game/Level/Layers/LayerFactory.h"

/// A gauge that chips of one colour charge. It counts down the last five.
class ColorSlot {
public:
    LFResultEnum Init(file::ImageContainer& layout, layer::Layer& parent, ChipColor color);

    /// Empties the slot, and leaves what it shows as it is.
    void SetCapacity(int capacity);
    /// Returns what did not fit. A full slot takes nothing until it is emptied.
    int Add(int amount);
    bool IsFull() const { return mFill->IsFull(); }
    int GetMissing() const { return static_cast<int>(mFill->GetMax() - mFill->GetValue()); }

    /// A hidden slot leaves its back to the reel, and goes on charging. A slot shown again shows no count until its
    /// next chip.
    void Show();
    void Hide();

    bool IsFillShown() const { return mFill->IsVisible(); }
    bool IsGemShown() const { return mGem->IsVisible(); }
    /// Empty while the count is hidden.
    std::u16string_view GetShownCount() const;

    ChipColor GetColour() const { return mColor; }
    layer::ImageLayer& GetBackLayer() const { return *mBack; }

private:
    void SetShown(bool shown);

    ChipColor mColor = ChipColor::None;
    LayerFactory::CreatedImage mBack;
    LayerFactory::CreatedProgress mFill;
    LayerFactory::CreatedImage mGem;
    LayerFactory::CreatedText mCounter;
};
