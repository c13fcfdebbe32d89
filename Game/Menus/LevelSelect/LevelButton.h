#pragma once

#include "Game/Menus/LevelSelect/LevelButtonTemplate.h"
#include "Game/Shell/Widgets/AnimatedButton.h"

class TavrinDialog;

/// One level in the grid, with its stars. A click replaces the dialog by the level's start dialog.
class LevelButton final : public AnimatedButton {
public:
    struct Level {
        int index = 0;
        bool locked = true;
        int stars = 0;
    };

    enum class Side { Left, Right };

    explicit LevelButton(TavrinDialog& dialog) : AnimatedButton(0), mDialog(dialog) {}

    static widget::WidgetTypeId& ClassTypeId();
    const widget::WidgetTypeId& GetTypeId() const override { return ClassTypeId(); }

    /// The templates must outlive the button.
    LFResultEnum Init(const LevelButtonTemplate& templates, const layer::FontHandle& font, std::u16string_view text,
                      const Level& level);
    /// Comes in to its present place, and is disabled until it is there. Refused while a slide runs.
    LFResultEnum StartSlide(float delaySeconds, float durationSeconds, Side from);
    const Level& GetLevel() const { return mLevel; }

    LFResultEnum Update(float seconds) override;
    LFResultEnum SetVisualState(widget::ButtonState state) override;
    LFResultEnum Click() override;

private:
    struct Slide {
        float delaySeconds;
        float durationSeconds;
        float startOffset;
        float endX;
        float progress = 0.0f;
    };

    layer::Layer& GetPressedLayer() override { return mPictures; }
    LFResultEnum AddPicture(const ButtonPicture& picture, gui::HitMode hitMode, layer::Layer& parent,
                            layer::Layer** added = nullptr);
    LFResultEnum AddFace(const LevelButtonTemplate& templates);
    LFResultEnum UpdateSlide(float seconds);

    TavrinDialog& mDialog;
    Level mLevel;
    layer::Layer mPictures;
    /// Null on a locked button.
    layer::Layer* mNormal = nullptr;
    layer::Layer* mHighlighted = nullptr;
    std::optional<Slide> mSlide;
};
