#pragma once

/// One phase in the motion of a reel or a prize icon.
class AnimationState {
public:
    virtual ~AnimationState() = default;
    virtual void Update(float seconds) = 0;
};
