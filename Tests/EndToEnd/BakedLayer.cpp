/*
 * Finds a named layer in a baked layout's layers.xml, cuts its picture out of the atlas, and
 * compares that picture with a screenshot. The constructor fills the corner and the picture, from
 * which the other two methods work. The comparison adds the caller's origin to the corner and goes
 * pixel by pixel, so it needs a game drawn unscaled.
 */
#include "Tests/EndToEnd/BakedLayer.h"

#include "Core/File/XmlFile.h"

#include <cmath>
#include <stdexcept>

namespace test {

using platform::win32::Point;

// The row in the atlas comes from tv2: a tv2 of 0.75 in an atlas 512 high gives (1 - 0.75) * 512 =
// 128.
BakedLayer::BakedLayer(const std::string& layout, const std::string& name, int shiftDown) {
    const std::string folder = TESSARINE_BAKED_CONTENT "/data/gui/" + layout + "/";
    tinyxml2::XMLDocument document;
    document.LoadFile((folder + "layers.xml").c_str());
    const tinyxml2::XMLElement* layer = file::FindChild(document.RootElement(), "Layer", "name", name);
    if (layer == nullptr) {
        throw std::runtime_error("There is no layer " + name + " in " + folder);
    }
    mCorner = {layer->IntAttribute("x"), layer->IntAttribute("y") + shiftDown};
    const char* atlasName = layer->Attribute("atlas");
    const Picture atlas = atlasName != nullptr ? Picture::Load(folder + atlasName) : Picture(0, 0);
    // Texture coordinates count from the bottom.
    mPicture = atlas.Crop(static_cast<int>(std::lround(layer->DoubleAttribute("tu1") * atlas.width)),
                          static_cast<int>(std::lround((1.0 - layer->DoubleAttribute("tv2")) * atlas.height)),
                          layer->IntAttribute("width"), layer->IntAttribute("height"));
}

Point BakedLayer::GetCenter() const {
    return {mCorner.x + mPicture.width / 2, mCorner.y + mPicture.height / 2};
}

bool BakedLayer::IsShownOn(const Picture& screen, Point origin) const {
    constexpr int kTolerance = 2;
    const Picture shown = screen.Crop(origin.x + mCorner.x, origin.y + mCorner.y, mPicture.width, mPicture.height);
    int opaque = 0;
    int alike = 0;
    for (std::size_t i = 0; i < mPicture.pixels.size(); ++i) {
        // Only fully opaque pixels count, as others mix with what is behind them.
        if (mPicture.pixels[i] >> 24 == 0xFF) {
            ++opaque;
            alike += Distance(mPicture.pixels[i], shown.pixels[i]) <= kTolerance ? 1 : 0;
        }
    }
    // A layer without an opaque pixel never counts as shown, since 0 is not above 0.
    return alike > opaque / 2;
}

} // namespace test
