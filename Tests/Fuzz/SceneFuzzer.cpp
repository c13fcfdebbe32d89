/*
 * Parses the input into an animation resource and, if that succeeds, sets a layer to several times
 * and updates its matrices.
 */
#include "Core/Animation/SceneLWLayer.h"
#include "Core/Base/MemoryStream.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Fuzz/FuzzInput.h"

// A scene that parses binds to a layer and plays.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto scene = resource::ResourceManager::Instance().Get<animation::AnimData>(u"fuzzed.scn");
    base::MemoryStream stream(test::AsText(data, size));
    if (Succeeded(scene->Parse(stream))) {
        layer::SceneLWLayer layer;
        IgnoreResult(layer.SetAnimData(scene));
        // Covers a negative time and a huge one: near 1e9 neighbouring floats are 64 seconds
        // apart.
        for (const float seconds : {-1.5f, 0.3f, 7.0f, 1e9f}) {
            IgnoreResult(layer.SetTime(seconds));
            layer.UpdateMatrixTree();
        }
    }
    return 0;
}
