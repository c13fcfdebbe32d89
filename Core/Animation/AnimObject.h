#pragma once

#include "Core/Animation/Envelope.h"

#include <optional>
#include <string>

namespace lightwave {
struct LibraryMesh;
}

namespace animation {

/// One object of a scene.
struct AnimObject {
    struct ColorEnvelopes {
        Envelope red, green, blue, tintAmount;
    };

    std::string name;
    std::string libraryName;
    std::string meshName;
    std::optional<std::size_t> parentIndex;
    bool additive = false;
    bool inheritAlpha = true;

    std::optional<ColorEnvelopes> color;
    Envelope x, y, z;
    /// Radians about y, x and z.
    Envelope heading, pitch, bank;
    Envelope scaleX, scaleY, scaleZ;
    /// 0 is opaque, 1 invisible.
    Envelope dissolve;

    /// Null for an object that only carries others. It belongs to a library that the scene keeps loaded.
    const lightwave::LibraryMesh* mesh = nullptr;
};

} // namespace animation
