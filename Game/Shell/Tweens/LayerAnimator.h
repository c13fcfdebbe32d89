#pragma once

#include "Game/Shell/Tweens/Animation.h"

#include <deque>

namespace layer {
class Layer;
}

/// Plays one queue of tweens on the x of a borrowed layer and one on its alpha, once it has been started.
class LayerAnimator {
public:
    explicit LayerAnimator(layer::Layer& layer) : mLayer(&layer) {}

    void AddX(Animation tween) { mX.push_back(std::move(tween)); }
    void AddAlpha(Animation tween) { mAlpha.push_back(std::move(tween)); }

    void Start() { mRunning = true; }
    void Update(float seconds);
    bool IsDone() const { return mX.empty() && mAlpha.empty(); }

private:
    layer::Layer* mLayer;
    std::deque<Animation> mX;
    std::deque<Animation> mAlpha;
    bool mRunning = false;
};
