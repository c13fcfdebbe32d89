#include "Tools/Baker/Base/Fail.h"

#include <cstdio>
#include <cstdlib>

namespace baker {

void Fail(const std::string& where, const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n", where.c_str(), reason.c_str());
    // Other threads may still be rendering, so static objects must not be destroyed.
    std::_Exit(EXIT_FAILURE);
}

} // namespace baker
