#include "support/Sandbox.h"

#include <QDirIterator>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iterator>

namespace velmora {

namespace {

struct Step {
    const char* name;
    int (*make)();
};

// The mounts are made private before the new one is made, so that it reaches no other namespace.
constexpr Step STEPS[] = {
    {"leaving the mount namespace", [] { return unshare(CLONE_NEWNS); }},
    {"making the mounts private", [] { return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr); }},
    {"mounting a memory file system on /dev/shm",
     [] { return mount("velmora-shm", "/dev/shm", "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777"); }},
};

/// Where the steps stopped.
struct Stop {
    int step = -1; ///< the first that failed, or -1 if all were made
    int error = 0;
};

/// Makes the steps in order, up to the first that fails. It makes only system calls, so that a child forked
/// from a process that has threads may run it.
Stop makeOwnSharedMemory()
{
    for (int step = 0; step < int(std::size(STEPS)); ++step) {
        if (STEPS[step].make() != 0)
            return {step, errno};
    }
    return {};
}

QString explained(const Stop& stop)
{
    return QString("%1: %2").arg(QString::fromUtf8(STEPS[stop.step].name), qt_error_string(stop.error));
}

} // namespace

Sandbox::Sandbox()
{
    const std::pair<QByteArray, QString> folders[] = {{"HOME", "home"},
                                                      {"XDG_CONFIG_HOME", "config"},
                                                      {"XDG_DATA_HOME", "data"},
                                                      {"XDG_CACHE_HOME", "cache"},
                                                      {"XDG_STATE_HOME", "state"},
                                                      {"XDG_RUNTIME_DIR", "runtime"},
                                                      {"TMPDIR", "tmp"}};
    for (const auto& [variable, name] : folders) {
        // The runtime folder must be the user's alone, or Qt and the bus refuse it.
        QDir(path()).mkdir(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        set(variable, m_folder.filePath(name));
    }
    set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_folder.filePath("runtime/bus"));
}

Sandbox::~Sandbox()
{
    for (const auto& [variable, value] : m_previous)
        value.isNull() ? qunsetenv(variable) : qputenv(variable, value);
}

void Sandbox::set(const QByteArray& variable, const QString& value)
{
    m_previous[variable] = qgetenv(variable);
    qputenv(variable, QFile::encodeName(value));
}

Sandbox::SharedMemory Sandbox::ownSharedMemory()
{
    // A process that stops half way may be left in a mount namespace of its own, where in a chroot even the
    // path of its own program no longer leads to it. So the steps are tried in a child first.
    if (!whyNoOwnSharedMemory().isEmpty())
        return SharedMemory::Common;
    if (const Stop stop = makeOwnSharedMemory(); stop.step >= 0) {
        std::fprintf(stderr, "No /dev/shm of its own, although a trial made one: %s\n",
                     qUtf8Printable(explained(stop)));
        return SharedMemory::Failed;
    }
    return SharedMemory::Own;
}

QString Sandbox::whyNoOwnSharedMemory()
{
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0)
        return "no trial could start: " + qt_error_string(errno);
    const pid_t child = fork();
    if (child == 0) {
        const Stop stop = makeOwnSharedMemory();
        _exit(write(channel[1], &stop, sizeof stop) == sizeof stop ? 0 : 1);
    }
    const int forkError = errno;
    close(channel[1]);
    Stop stop;
    const bool told = child > 0 && TEMP_FAILURE_RETRY(read(channel[0], &stop, sizeof stop)) == sizeof stop;
    close(channel[0]);
    if (child < 0)
        return "no trial could start: " + qt_error_string(forkError);
    int status = 0;
    TEMP_FAILURE_RETRY(waitpid(child, &status, 0));
    if (!told)
        return "the trial ended without saying how far it came";
    return stop.step < 0 ? QString() : explained(stop);
}

QStringList Sandbox::sharedMemoryFiles()
{
    return QDir("/dev/shm").entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QStringList Sandbox::filesContaining(const QString& text) const
{
    QStringList found;
    for (QDirIterator files(path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            found << file.fileName();
    }
    return found;
}

} // namespace velmora
