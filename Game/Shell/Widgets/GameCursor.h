/*
 * The constructor creates the layer that Init relies on: Init loads the picture at the origin and
 * hangs it beneath that layer.
 */
#pragma once

#include "Core/Gui/LayoutLayers.h"
#include "Core/Widget/CursorWidget.h"

class GameCursor final : public widget::CursorWidget {
public:
    GameCursor() { CreateLayer(); }

    LFResultEnum Init() {
        LF_TRY(gui::LoadIntoLayer(u"data/gui/cursor", nullptr, mPicture, gui::Placement::AtOrigin));
        GetLayer()->AddChild(mPicture);
        return LFResultEnum::Ok;
    }

private:
    layer::ImageLayer mPicture;
};
