#include "platform/device/linux/LinuxCrashCapture.h"

#include "platform/storage/Files.h"

#include <QDir>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <charconv>
#include <climits>
#include <csignal>

namespace velmora {

namespace {

struct FatalSignal {
    int number;
    std::string_view name;
    std::string_view reason;
};

constexpr FatalSignal FATAL_SIGNALS[] = {
    {SIGABRT, "SIGABRT", "Aborted"},
    {SIGBUS, "SIGBUS", "Bus error"},
    {SIGFPE, "SIGFPE", "Arithmetic error"},
    {SIGILL, "SIGILL", "Illegal instruction"},
    {SIGSEGV, "SIGSEGV", "Invalid memory access"},
    {SIGTRAP, "SIGTRAP", "Trap"},
};

// The handlers may neither allocate nor lock, so what they need is set aside beforehand.
std::array<char, PATH_MAX> reportFile;
std::array<char, std::size_t{128} * 1024> handlerStack;
std::atomic_flag reported;

QString reportPath()
{
    return Files::dataFolder() + "/crash.report";
}

/// Fields end with a null character, since a reason may hold line breaks.
void writeField(int file, std::string_view text)
{
    if (write(file, text.data(), text.size()) >= 0)
        std::ignore = write(file, "", 1);
}

void writeTimestamp(int file)
{
    timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    std::array<char, 24> digits = {};
    const qint64 milliseconds = qint64{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
    writeField(file, {digits.data(), std::to_chars(digits.begin(), digits.end(), milliseconds).ptr});
}

/// Async-signal-safe. Only the first call writes: an uncaught exception goes on to abort.
void writeReport(std::string_view name, std::string_view reason)
{
    if (reported.test_and_set())
        return;
    const int file = open(reportFile.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return;
    writeTimestamp(file);
    writeField(file, name);
    writeField(file, reason);
    std::array<void*, 64> frames = {};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
    close(file);
}

void onSignal(int number)
{
    for (const FatalSignal& fatal : FATAL_SIGNALS) {
        if (fatal.number == number)
            writeReport(fatal.name, fatal.reason);
    }
    // The default action is back in place, and follows when this handler returns.
    raise(number);
}

[[noreturn]] void onTerminate()
{
    try {
        if (const std::exception_ptr uncaught = std::current_exception())
            std::rethrow_exception(uncaught);
        writeReport("std::terminate", "No exception");
    } catch (const std::exception& exception) {
        writeReport("Uncaught exception", exception.what());
    } catch (...) {
        writeReport("Uncaught exception", "Unknown type");
    }
    std::abort();
}

} // namespace

void LinuxCrashCapture::install()
{
    QDir().mkpath(Files::dataFolder());
    qstrncpy(reportFile.data(), QFile::encodeName(reportPath()).constData(), reportFile.size());

    // The first backtrace loads the unwinder, which a handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    // A stack of its own lets the handler report an overflow of the UI thread's.
    const stack_t stack = {.ss_sp = handlerStack.data(), .ss_size = handlerStack.size()};
    sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const FatalSignal& fatal : FATAL_SIGNALS)
        sigaction(fatal.number, &action, nullptr);
    std::set_terminate(onTerminate);
}

std::optional<CrashCapture::Report> LinuxCrashCapture::pendingReport() const
{
    const QByteArrayList fields = Files::read(reportPath()).value_or(QByteArray()).split('\0');
    if (fields.size() != 4)
        return std::nullopt;
    return Report{fields[0].toLongLong(), fields[1], fields[2], fields[3].trimmed()};
}

void LinuxCrashCapture::purge()
{
    Files::remove(reportPath());
}

} // namespace velmora
