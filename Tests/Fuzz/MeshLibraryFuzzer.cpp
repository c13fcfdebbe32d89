#include "Core/Animation/MeshLibrary.h"
#include "Core/Base/MemoryStream.h"
#include "Tests/Fuzz/FuzzInput.h"

// In a library that parses, every index names a vertex of its own mesh.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lightwave::MeshLibrary library;
    base::MemoryStream stream(test::AsText(data, size));
    if (Succeeded(library.Parse(stream))) {
        for (const lightwave::LibraryMesh& mesh : library.GetMeshes()) {
            for (const std::uint32_t index : mesh.geometry.indices) {
                test::Require(index < mesh.geometry.vertices.size() && mesh.geometry.vertices[index].w == 1.0f);
            }
        }
    }
    return 0;
}
