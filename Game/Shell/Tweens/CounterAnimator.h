#pragma once

#include "Game/Shell/Tweens/TextCounter.h"

/// A text counter that can fade, and that pays out a quest's share of the stars as it counts up the quest's progress.
class CounterAnimator {
public:
    explicit CounterAnimator(layer::TextLayer& text, int progress = 0, float fullShare = 0.0f)
        : mCounter(text), mProgress(progress), mFullShare(fullShare) {}

    void SetNumberTween(Animation tween) { mCounter.SetTween(std::move(tween)); }
    void SetAlphaTween(Animation tween) { mAlphaTween = std::move(tween); }

    void Start() { mCounter.Start(); }
    void Update(float seconds);
    bool IsDone() const { return mCounter.IsDone(); }
    float GetShare() const;

private:
    TextCounter mCounter;
    std::optional<Animation> mAlphaTween;
    int mProgress;
    float mFullShare;
};
