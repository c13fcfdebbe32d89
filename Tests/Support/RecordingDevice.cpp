/*
 * Puts a recording device behind the Direct3D factory for as long as a RecordingDriver lives.
 * Draws and clears gather in mFrame, and a successful Present moves them to mLastFrame. Driver,
 * factory and device share one pointer slot, which the device fills when built and empties when
 * destroyed. Failures are armed beforehand, and each is used up by the reset, Present or draw that
 * it strikes.
 */
#include "Tests/Support/RecordingDevice.h"

#include "Platform/Direct3D/Direct3D.h"
#include "Platform/Direct3D/ShaderCode.h"

#include <utility>

namespace test {

using namespace platform::d3d;

namespace {

class RecordingTexture final : public Texture {
public:
    RecordingTexture(Device& device, const TextureDesc& desc) : Texture(device, desc) {}

private:
    Status Upload(std::span<const std::byte> /*bits*/) override { return Status::Ok; }
};

// Counts uploads straight into the device's mFrame. Present swaps the frames' contents, not their
// addresses, so the reference keeps meaning the pending frame. The buffer must not upload after
// its device has died.
class RecordingBuffer final : public Buffer {
public:
    RecordingBuffer(Device& device, const BufferDesc& desc, size_t& uploadedBytes)
        : Buffer(device, desc), mUploadedBytes(uploadedBytes) {}

private:
    Status Upload(std::span<const std::byte> bytes) override {
        mUploadedBytes += bytes.size();
        return Status::Ok;
    }

    size_t& mUploadedBytes;
};

class RecordingDirect3D final : public Direct3D {
public:
    RecordingDirect3D(const RecordingDriver::Options& options, std::shared_ptr<RecordingDevice*> device)
        : mOptions(options), mDevice(std::move(device)) {}

    Status GetAdapterDisplayMode(DisplayMode& mode) const override {
        mode = {};
        return Status::Ok;
    }

    std::unique_ptr<Device> CreateDevice(VertexProcessing processing, const PresentParameters& parameters) override {
        const bool available = processing == VertexProcessing::Hardware ? mOptions.hardwareVertexProcessing
                                                                        : mOptions.softwareVertexProcessing;
        return available ? std::make_unique<RecordingDevice>(parameters, mOptions.caps, mDevice) : nullptr;
    }

private:
    RecordingDriver::Options mOptions;
    std::shared_ptr<RecordingDevice*> mDevice;
};

} // namespace

size_t RecordedFrame::PrimitiveCount() const {
    size_t count = 0;
    for (const RecordedDraw& draw : draws) {
        count += draw.call.primitiveCount;
    }
    return count;
}

RecordingDevice::RecordingDevice(const PresentParameters& parameters, const Caps& caps,
                                 std::shared_ptr<RecordingDevice*> owner)
    : Device(parameters), mCaps(caps), mOwner(std::move(owner)) {
    *mOwner = this;
    // The game's busiest frames draw a few hundred times; the two frames swap at each Present.
    constexpr size_t kReservedDraws = 1024;
    constexpr size_t kReservedClears = 16;
    for (RecordedFrame* frame : {&mFrame, &mLastFrame}) {
        frame->draws.reserve(kReservedDraws);
        frame->clears.reserve(kReservedClears);
    }
}

RecordingDevice::~RecordingDevice() {
    // A newer device may already hold the slot, and the death of an older one must not empty it.
    if (*mOwner == this) {
        *mOwner = nullptr;
    }
}

std::unique_ptr<Buffer> RecordingDevice::CreateBuffer(const BufferDesc& desc) {
    return std::make_unique<RecordingBuffer>(*this, desc, mFrame.uploadedBufferBytes);
}

std::unique_ptr<Shader> RecordingDevice::CreateShader(const ShaderCode& code) {
    return std::make_unique<Shader>(*this, code.stage);
}

Status RecordingDevice::Clear(uint32_t flags, uint32_t color, float /*depth*/, uint32_t /*stencil*/) {
    mFrame.clears.push_back({flags, color, GetState().renderTarget});
    return Status::Ok;
}

Status RecordingDevice::Present() {
    // While the level is not Ok an armed failure stays armed, because only the other branch takes
    // it.
    const Status status = mLevel != Status::Ok ? Status::DeviceLost : std::exchange(mPresentFailure, Status::Ok);
    if (status == Status::Ok) {
        std::swap(mLastFrame, mFrame);
        ++mPresentCount;
    }
    // After the swap mFrame holds the frame before last, so it is emptied here. Clearing keeps the
    // reserved capacity. After a failure the pending frame is dropped and mLastFrame stays as it
    // was.
    mFrame.clears.clear();
    mFrame.draws.clear();
    mFrame.uploadedBufferBytes = 0;
    return status;
}

Status RecordingDevice::DoReset() {
    if (mLevel == Status::DeviceLost) {
        return Status::DeviceLost;
    }
    const Status status = std::exchange(mResetFailure, Status::Ok);
    // Whatever status was armed, a failed reset leaves the device in DeviceNotReset, so that the
    // next attempt gets past the check above.
    mLevel = status == Status::Ok ? Status::Ok : Status::DeviceNotReset;
    mResetCount += status == Status::Ok ? 1 : 0;
    return status;
}

std::unique_ptr<Texture> RecordingDevice::DoCreateTexture(const TextureDesc& desc) {
    ++mTextureCount;
    return std::make_unique<RecordingTexture>(*this, desc);
}

Status RecordingDevice::DoDraw(const DrawCall& draw) {
    // The count is compared before it is lowered: with 2 armed, two draws pass and the third finds
    // 0 and fails. Disarming then discards the wrapped count. The failed draw is not recorded.
    if (mDrawsUntilFailure && (*mDrawsUntilFailure)-- == 0) {
        mDrawsUntilFailure.reset();
        return Status::DriverInternalError;
    }
    mFrame.draws.push_back({draw, GetState()});
    return Status::Ok;
}

RecordingDriver::RecordingDriver(const Options& options) {
    // The factory holds its own copies of the options and the slot, so it does not refer back to
    // the driver. A device that outlives the driver can still write to the slot.
    SetDirect3DFactory([options, device = mDevice] { return std::make_unique<RecordingDirect3D>(options, device); });
}

RecordingDriver::~RecordingDriver() {
    SetDirect3DFactory({});
}

} // namespace test
