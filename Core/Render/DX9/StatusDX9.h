/*
 * Reduces a device status to the engine's result: Ok stays Ok, and each other status counts as
 * failure.
 */
#pragma once

#include "Core/Base/Result.h"
#include "Platform/Direct3D/Types.h"

namespace render {

constexpr LFResultEnum ToResult(platform::d3d::Status status) {
    return ResultOf(status == platform::d3d::Status::Ok);
}

} // namespace render
