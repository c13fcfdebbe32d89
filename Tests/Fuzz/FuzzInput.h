#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace test {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Ends the run, as a sanitizer would, when a reader breaks its promise.
inline void Require(bool promiseKept) {
    if (!promiseKept) {
        std::abort();
    }
}

} // namespace test
