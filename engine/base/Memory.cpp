#include "engine/base/Memory.h"

#include <malloc.h>

namespace engine {

void returnFreeMemory() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

} // namespace engine
