/*
 * Keeps the loaded flag in step with the kind's own DoLoad and DoUnload: it changes only after
 * they succeed, so a failed attempt can be repeated.
 */
#include "Core/Resource/Resource.h"

#include "Core/Base/Log.h"

namespace resource {

LFResultEnum Resource::SetName(std::u16string_view name) {
    // Stored first, so that an OnNameSet override can read it.
    mName = name;
    return OnNameSet();
}

LFResultEnum Resource::Load() {
    if (mLoaded) {
        LF_LOG_BLOCK(u"Trying to Load already loaded resource '%s'.\n") % mName;
        return LFResultEnum::Ok;
    }
    LF_TRY(DoLoad());
    mLoaded = true;
    return LFResultEnum::Ok;
}

LFResultEnum Resource::UnLoad() {
    if (!mLoaded) {
        LF_LOG_BLOCK(u"Trying to UnLoad already unloaded resource '%s'.\n") % mName;
        return LFResultEnum::Ok;
    }
    LF_TRY(DoUnload());
    mLoaded = false;
    return LFResultEnum::Ok;
}

} // namespace resource
