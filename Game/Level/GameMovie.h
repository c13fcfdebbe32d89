/*
 * Wraps one scene layer as a widget, whose Update advances the animation and hands its result back
 * to the caller.
 */
#pragma once

#include "Core/Animation/SceneLWLayer.h"
#include "Core/Widget/Widget.h"

/// The animated background of a chapter.
class GameMovie final : public widget::Widget, public widget::WidgetListener {
public:
    GameMovie();

    LFResultEnum LoadBackground(int chapter);
    LFResultEnum Update(float seconds) override { return mSceneLayer.Update(seconds); }

private:
    layer::SceneLWLayer mSceneLayer;
};
