#pragma once

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Tessarune {

/// The allocator keeps what images and video frames used, thread by thread, unless told to give it back. This takes
/// tens of milliseconds, so choose a moment at which the player is not waiting for it.
inline void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace Tessarune
