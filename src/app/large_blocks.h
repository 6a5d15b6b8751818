#pragma once

// Large blocks (a paint's buffer, the copy's pictures of many megabytes)
// come straight from the system and go straight back when freed. Left to
// itself glibc's allocator raises this threshold after the first such
// block is freed and keeps the later ones in its heap, which then grows
// with every size the window had. Nothing where the C library is another.
void keepLargeBlocksOffTheHeap();
