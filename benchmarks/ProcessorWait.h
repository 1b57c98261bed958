#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace velmora {

/// The time that one thread has been ready to run but waited for a processor, as the kernel counts it, so
/// that a time measured on a busy machine can leave out what the machine's other work cost it. The kernel
/// adds a wait as it ends, and a thread that reads its own figure is running, so two readings by that thread
/// bound exactly the waits that fell between them.
class ProcessorWait
{
public:
    /// Of the calling thread.
    ProcessorWait();

    /// Since the thread started, or none where the kernel does not tell.
    [[nodiscard]] std::optional<std::chrono::nanoseconds> sinceStart() const;

private:
    std::string m_figures;
};

} // namespace velmora
