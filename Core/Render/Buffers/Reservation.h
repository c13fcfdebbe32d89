#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace render {

class Buffer;

/// Room for vertices or indices in a cache's buffer, to be written before the frame ends.
struct Reservation {
    Buffer* buffer = nullptr;
    /// The index of the first element in the buffer.
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::byte* data = nullptr;

    template <class Element>
    std::span<Element> As() const {
        return {reinterpret_cast<Element*>(data), count};
    }
};

} // namespace render
