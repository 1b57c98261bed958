// Installs the crash capture, then crashes in the way that its argument names.

#include "platform/device/linux/LinuxCrashCapture.h"

#include <QCoreApplication>

#include <sys/mman.h>
#include <sys/resource.h>

namespace {

int recurse(int depth)
{
    // The volatile pointer hides the callee, and the addition after the call keeps it from being a
    // tail call, so every level takes a stack frame of its own until the stack runs out.
    static int (*volatile again)(int) = recurse;
    return again(depth + 1) + 1;
}

} // namespace

int main(int, char** argv)
{
    // Zeroed limits stop the kernel from writing a core file.
    const rlimit noCoreFile = {};
    setrlimit(RLIMIT_CORE, &noCoreFile);
    QCoreApplication::setApplicationName("velmora");
    velmora::LinuxCrashCapture().install();

    const std::string_view way = argv[1];
    if (way == "write")
        *static_cast<volatile char*>(mmap(nullptr, 1, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) = 1;
    if (way == "recurse")
        return recurse(0);
    if (way == "throw")
        throw std::runtime_error("two\nlines");
    std::abort();
}
