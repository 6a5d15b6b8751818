/*
 * Fixes glibc's mmap threshold at 256 KiB; with other C libraries it does nothing.
 */
#include "large_blocks.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int kLargeBlockBytes = 256 * 1024;

}  // namespace

void keepLargeBlocksOffTheHeap()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}
