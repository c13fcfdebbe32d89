#pragma once

#include "Platform/Win32/Geometry.h"
#include "Tests/Support/Picture.h"

namespace test {

/// A layer of a baked layout, read without the engine, by which a test finds its way in a running game.
class BakedLayer {
public:
    /// Of "data/gui/" + layout. Throws when there is no such layer.
    BakedLayer(const std::string& layout, const std::string& name, int shiftDown = 0);

    /// In game units.
    platform::win32::Point GetCenter() const;
    /// Whether the screen shows the layer unscaled and in full colour, though a caption or the cursor may cover part
    /// of it. The origin is the pixel at which the game's coordinates start.
    bool IsShownOn(const Picture& screen, platform::win32::Point origin) const;

private:
    platform::win32::Point mCorner;
    Picture mPicture{0, 0};
};

} // namespace test
