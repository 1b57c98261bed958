/*
 * Has malloc_trim return free heap memory, with no padding kept at the top.
 */
#include "platform/core/Memory.h"

#include <malloc.h>

namespace velmora {

void releaseFreeMemory()
{
    malloc_trim(0);
}

} // namespace velmora
