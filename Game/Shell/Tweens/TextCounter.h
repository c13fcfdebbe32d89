#pragma once

#include "Core/Layer/TextLayer.h"
#include "Game/Shell/Tweens/Animation.h"

/// Writes the whole part of a tween's value into a borrowed text layer, once it has been started.
class TextCounter {
public:
    explicit TextCounter(layer::TextLayer& text) : mText(&text) {}

    void SetTween(Animation tween) { mTween = std::move(tween); }
    void Start() { mRunning = true; }
    void Update(float seconds);

    bool IsRunning() const { return mRunning; }
    bool HasTween() const { return mTween.has_value(); }
    bool IsDone() const { return !mTween || mTween->IsFinished(); }
    float GetValue() const { return mValue; }
    layer::TextLayer& GetText() const { return *mText; }

private:
    layer::TextLayer* mText;
    std::optional<Animation> mTween;
    float mValue = 0.0f;
    bool mRunning = false;
};
