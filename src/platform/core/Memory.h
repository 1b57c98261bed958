#pragma once

namespace velmora {

/// Gives the memory that the heap holds free back to the system. A hint, for the moment after a large part of
/// the app has been released: it costs a few milliseconds and frees nothing that is still in use.
void releaseFreeMemory();

} // namespace velmora
