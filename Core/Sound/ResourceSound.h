#pragma once

#include "Core/Resource/Resource.h"

#include <memory>

namespace platform::audio {
struct Sample;
}

namespace resource {

/// A sound file, decoded once for all the Sounds that play it.
class ResourceSound final : public Resource {
public:
    void Release() override;

    /// Null while unloaded, for a file that cannot be decoded, and always without an audio device.
    const std::shared_ptr<const platform::audio::Sample>& GetSample() const { return mSample; }

private:
    LFResultEnum DoLoad() override;
    LFResultEnum DoUnload() override;

    std::shared_ptr<const platform::audio::Sample> mSample;
};

} // namespace resource
