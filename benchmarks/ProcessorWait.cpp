#include "ProcessorWait.h"

#include <unistd.h>

#include <fstream>

namespace velmora {

ProcessorWait::ProcessorWait()
    : m_figures("/proc/self/task/" + std::to_string(gettid()) + "/schedstat")
{}

std::optional<std::chrono::nanoseconds> ProcessorWait::sinceStart() const
{
    // Time on a processor, time waiting for one, and the number of turns, each in ns or a count.
    std::ifstream figures(m_figures);
    long long running = 0;
    long long waiting = 0;
    if (!(figures >> running >> waiting))
        return std::nullopt;
    return std::chrono::nanoseconds(waiting);
}

} // namespace velmora
