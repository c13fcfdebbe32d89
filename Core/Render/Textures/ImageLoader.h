#pragma once

#include "Core/Base/Singletone.h"
#include "Core/Render/Textures/ImageData.h"

#include <memory>

namespace base {
struct ImageInfo;
}

namespace render {

/// Chooses a picture's decoder.
class ImageLoader final : public base::Singletone<ImageLoader> {
public:
    /// Raw pixels where `info` says so, else by the extension with its dot, in lower case. Null for a picture that
    /// cannot be read. The stream must outlive the result.
    std::unique_ptr<ImageData> Load(base::Stream& stream, std::u16string_view extension,
                                    const base::ImageInfo* info = nullptr) const;
};

} // namespace render
