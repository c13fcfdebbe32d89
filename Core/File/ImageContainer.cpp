/*
 * Prepends the parent's root, which needs the complete FileContainer type.
 */
#include "Core/File/ImageContainer.h"

#include "Core/File/FileContainer.h"

namespace file {

std::u16string ImageContainer::GetRootPath() const {
    return mParent.GetRootPath() + mPath + u'/';
}

} // namespace file
