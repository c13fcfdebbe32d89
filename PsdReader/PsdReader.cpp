/*
 * Drives a load as a chain of steps over one context. `Load` opens the file and owns the context
 * until all steps succeed; `PsdReader_Run` picks each step by the context's state, which indexes
 * `kSteps`, so the table and `LoadState` must keep the same order.
 */
#include "PsdReader/PsdReader.h"

#include <new>

using namespace psd;

namespace {

// `badState` replaces a general `BadState` from the step, so the caller learns which section
// failed.
struct Step {
    Status (*read)(PsdReader_Context&);
    Status badState;
};

/// One for each `LoadState` before `Done`.
constexpr std::array<Step, 5> kSteps{{
    {PsdReader_ReadHeader, Status::BadStateInHeader},
    {PsdReader_ReadColorModeData, Status::BadStateInColorModeData},
    {PsdReader_ReadImageResources, Status::BadStateInImageResources},
    {PsdReader_ReadLayerAndMaskInfo, Status::BadStateInLayers},
    {PsdReader_ReadMergedImage, Status::BadStateInMergedImage},
}};

Status Load(const char* path, PsdReader_Context*& out, LoadTag tag) {
    auto context = std::make_unique<PsdReader_Context>();
    if (!context->cursor.Open(path)) {
        return Status::CannotOpen;
    }
    // Comes after the open, so that a file that cannot be opened leaves the caller's pointer
    // alone.
    out = nullptr;
    context->tag = tag;
    PSD_TRY(PsdReader_Run(*context));
    context->cursor.Close();
    // Ownership passes on only here; an earlier return or an exception destroys the context.
    out = context.release();
    return Status::Ok;
}

} // namespace

Status PsdReader_LoadTagged(const char* path, PsdReader_Context** out, LoadTag tag) {
    if (out == nullptr) {
        return Status::NoContext;
    }
    if (path == nullptr) {
        return Status::CannotOpen;
    }
    try {
        return Load(path, *out, tag);
    } catch (const std::bad_alloc&) {
        return Status::OutOfMemory;
    }
}

Status PsdReader_Load(PsdReader_Context** out, const char* path) {
    return PsdReader_LoadTagged(path, out, LoadTag::Everything);
}

Status PsdReader_Free(PsdReader_Context* context) {
    if (context == nullptr) {
        return Status::NoContext;
    }
    delete context;
    return Status::Ok;
}

Status PsdReader_Run(PsdReader_Context& context) {
    while (context.state != LoadState::Done) {
        const auto index = static_cast<std::size_t>(context.state);
        if (index >= kSteps.size()) {
            return Status::BadState;
        }
        const Status status = kSteps[index].read(context);
        // Emptied whether or not the step succeeded, so no step may leave anything in scratch for
        // the next.
        context.scratch = {};
        if (status != Status::Ok) {
            return status == Status::BadState ? kSteps[index].badState : status;
        }
        if (context.cursor.IsDamaged()) {
            return Status::ShortData;
        }
        // A header-only load ends after one step. Otherwise index 4, the merged image, leads to 5,
        // which is `Done`. A failed step leaves the state unchanged.
        context.state = context.tag == LoadTag::Header ? LoadState::Done : static_cast<LoadState>(index + 1);
    }
    return Status::Ok;
}
