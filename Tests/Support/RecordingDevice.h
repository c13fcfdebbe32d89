#pragma once

#include "Platform/Direct3D/Device.h"

#include <cstring>
#include <optional>
#include <vector>

namespace test {

struct RecordedDraw {
    platform::d3d::DrawCall call;
    /// Its pointers serve for comparing; what they point to may be gone.
    platform::d3d::DeviceState state;
};

struct RecordedClear {
    uint32_t flags = 0;
    uint32_t color = 0;
    const platform::d3d::Texture* target = nullptr;
};

struct RecordedFrame {
    std::vector<RecordedClear> clears;
    std::vector<RecordedDraw> draws;
    size_t uploadedBufferBytes = 0;

    size_t PrimitiveCount() const;
};

/// A device that draws nothing and notes what it is asked. It refuses what the real one refuses, and allocates nothing
/// in a steady frame, nor in any frame of up to a thousand draws.
class RecordingDevice final : public platform::d3d::Device {
public:
    using Status = platform::d3d::Status;

    static constexpr platform::d3d::Caps kDefaultCaps = {
        .maxTextureWidth = 8192, .maxTextureHeight = 8192, .maxVertexIndex = 0xFFFFFF, .scissorTest = true};

    /// `*owner` points at the device for as long as it lives.
    RecordingDevice(const platform::d3d::PresentParameters& parameters, const platform::d3d::Caps& caps,
                    std::shared_ptr<RecordingDevice*> owner);
    ~RecordingDevice() override;

    /// What the last successful Present showed.
    const RecordedFrame& LastFrame() const { return mLastFrame; }
    /// What has been drawn since.
    const RecordedFrame& PendingFrame() const { return mFrame; }
    size_t PresentCount() const { return mPresentCount; }
    size_t ResetCount() const { return mResetCount; }
    /// How many textures have been created so far.
    size_t TextureCount() const { return mTextureCount; }

    /// The vertices that a draw of the last frame ranged over.
    template <typename Vertex>
    static std::vector<Vertex> VerticesOf(const RecordedDraw& draw) {
        const size_t first = draw.call.indexed ? draw.call.minVertex : draw.call.first;
        std::vector<Vertex> vertices(draw.call.indexed ? draw.call.vertexRange : draw.call.ElementCount());
        const auto bytes =
            draw.state.vertices->Content().subspan(first * sizeof(Vertex), vertices.size() * sizeof(Vertex));
        std::memcpy(static_cast<void*>(vertices.data()), bytes.data(), bytes.size());
        return vertices;
    }

    /// The device is lost and cannot be reset until AllowReset.
    void Lose() { mLevel = Status::DeviceLost; }
    void AllowReset() { mLevel = Status::DeviceNotReset; }
    void FailNextReset(Status status) { mResetFailure = status; }
    void FailNextPresent(Status status) { mPresentFailure = status; }
    /// Lets so many draws pass and fails the one after them.
    void FailDrawAfter(size_t draws) { mDrawsUntilFailure = draws; }

    platform::d3d::Caps GetDeviceCaps() const override { return mCaps; }
    Status TestCooperativeLevel() const override { return mLevel; }
    std::unique_ptr<platform::d3d::Buffer> CreateBuffer(const platform::d3d::BufferDesc& desc) override;
    std::unique_ptr<platform::d3d::Shader> CreateShader(const platform::d3d::ShaderCode& code) override;
    Status Clear(uint32_t flags, uint32_t color, float depth, uint32_t stencil) override;
    Status Present() override;

private:
    Status DoReset() override;
    std::unique_ptr<platform::d3d::Texture> DoCreateTexture(const platform::d3d::TextureDesc& desc) override;
    Status DoDraw(const platform::d3d::DrawCall& draw) override;

    platform::d3d::Caps mCaps;
    std::shared_ptr<RecordingDevice*> mOwner;
    RecordedFrame mFrame;
    RecordedFrame mLastFrame;
    size_t mPresentCount = 0;
    size_t mResetCount = 0;
    size_t mTextureCount = 0;
    Status mLevel = Status::Ok;
    Status mResetFailure = Status::Ok;
    Status mPresentFailure = Status::Ok;
    std::optional<size_t> mDrawsUntilFailure;
};

/// While it lives, every renderer that starts gets a recording device.
class RecordingDriver {
public:
    struct Options {
        platform::d3d::Caps caps = RecordingDevice::kDefaultCaps;
        bool hardwareVertexProcessing = true;
        bool softwareVertexProcessing = true;
    };

    RecordingDriver() : RecordingDriver(Options()) {}
    explicit RecordingDriver(const Options& options);
    ~RecordingDriver();
    RecordingDriver(const RecordingDriver&) = delete;
    RecordingDriver& operator=(const RecordingDriver&) = delete;

    /// The newest device; null before it is created and after it has died.
    RecordingDevice* GetDevice() const { return *mDevice; }

private:
    std::shared_ptr<RecordingDevice*> mDevice = std::make_shared<RecordingDevice*>();
};

} // namespace test
