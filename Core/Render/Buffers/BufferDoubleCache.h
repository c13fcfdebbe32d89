#pragma once

#include "Core/Base/Result.h"
#include "Core/Render/Buffers/Buffer.h"
#include "Core/Render/Buffers/Reservation.h"
#include "Core/Render/Buffers/VertexDeclaration.h"

#include <memory>
#include <vector>

namespace render {

/// The dynamic buffers that all draws of a frame share, which is what lets them merge: a main buffer, and overflow
/// buffers that are made when a frame first needs them and then kept. Every frame starts them empty.
class BufferDoubleCacheBase {
public:
    virtual ~BufferDoubleCacheBase() = default;

    LFResultEnum BeginFrame();
    /// Unlocks the buffers, so that the replay can draw from them.
    LFResultEnum EndFrame();

    /// Fails outside a frame, and for more elements than both the main buffer has left and an overflow buffer holds.
    LFResultEnum Reserve(std::uint32_t count, Reservation& reservation);
    /// Fails inside a frame.
    LFResultEnum ReleaseOverflow();

protected:
    LFResultEnum CreateMainBuffer(CacheSizes sizes);

private:
    /// Makes one more buffer and keeps it; null when that fails.
    virtual Buffer* CreateBuffer(std::uint32_t count) = 0;
    virtual void DeleteBuffersAfterFirst() = 0;

    LFResultEnum AddBuffer(std::uint32_t count);
    Buffer* FindRoom(std::uint32_t count);

    bool mInFrame = false;
    std::uint32_t mOverflowSize = 0;
    /// The main buffer comes first.
    std::vector<Buffer*> mBuffers;
};

/// `Wrapper` is a `VertexBuffer` or an `IndexBuffer`.
template <class Wrapper>
class BufferDoubleCache final : public BufferDoubleCacheBase {
public:
    explicit BufferDoubleCache(Render& render) : mRender(render) {}

    /// A size of 0 stands for the element type's default.
    LFResultEnum Create(CacheSizes sizes) {
        const CacheSizes defaults = Wrapper::DefaultCacheSizes();
        return CreateMainBuffer({.main = sizes.main != 0 ? sizes.main : defaults.main,
                                 .overflow = sizes.overflow != 0 ? sizes.overflow : defaults.overflow});
    }

private:
    Buffer* CreateBuffer(std::uint32_t count) override {
        Wrapper wrapper;
        if (Failed(wrapper.Create(mRender, count, /*dynamic=*/true))) {
            return nullptr;
        }
        return mWrappers.emplace_back(std::move(wrapper)).GetImpl();
    }

    void DeleteBuffersAfterFirst() override { mWrappers.resize(1); }

    Render& mRender;
    std::vector<Wrapper> mWrappers;
};

/// Makes the cache of an element type that the caller need not know.
class BufferDoubleCacheCreator {
public:
    virtual ~BufferDoubleCacheCreator() = default;
    virtual LFResultEnum Create(Render& render, CacheSizes sizes,
                                std::unique_ptr<BufferDoubleCacheBase>& cache) const = 0;
};

template <class Wrapper>
class BufferDoubleCacheCreatorConcrete final : public BufferDoubleCacheCreator {
public:
    LFResultEnum Create(Render& render, CacheSizes sizes,
                        std::unique_ptr<BufferDoubleCacheBase>& cache) const override {
        auto created = std::make_unique<BufferDoubleCache<Wrapper>>(render);
        LF_TRY(created->Create(sizes));
        cache = std::move(created);
        return LFResultEnum::Ok;
    }
};

} // namespace render
