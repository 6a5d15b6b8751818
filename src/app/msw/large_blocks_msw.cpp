#include "large_blocks.h"

// The Windows heap gives large blocks back by itself.
void keepLargeBlocksOffTheHeap() {}
