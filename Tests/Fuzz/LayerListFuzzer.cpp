/*
 * Writes the input as layers.xml into a folder that stays for the whole process, lets PsdFolder
 * read it, and checks the layers that come out.
 */
#include "Core/File/FileManager.h"
#include "Core/File/PsdFolder.h"
#include "Tests/Fuzz/FuzzInput.h"
#include "Tests/Support/TempFolder.h"

// Every listed layer is found by its name and has a size that can be drawn.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const test::TempFolder folder;
    folder.Write("layers.xml", test::AsText(data, size));
    const file::PsdFolder layout(folder.Path().u16string(), file::FileManager::Instance());
    for (std::size_t i = 0; i < layout.GetImageCount(); ++i) {
        const base::ImageInfo& layer = layout.GetImage(i);
        // Comparing addresses demands this very entry, so a lookup that ends at a different layer
        // of the same name aborts. A width or height of zero passes.
        test::Require(layout.GetImageInfo(layer.name) == &layer && layer.rect.width >= 0 && layer.rect.height >= 0);
        file::NameList names;
        IgnoreResult(layout.ListDirs(layer.name, names, file::Naming::Relative));
        IgnoreResult(layout.ListFiles(layer.name, file::Depth::TopOnly, names, file::Naming::Relative));
    }
    return 0;
}
