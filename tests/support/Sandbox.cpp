#include "support/Sandbox.h"

#include <QDirIterator>

#include <sched.h>
#include <sys/mount.h>

namespace velmora {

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

bool Sandbox::ownSharedMemory()
{
    // The mounts are made private first, so that the new one reaches no other namespace.
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
           && mount("velmora-shm", "/dev/shm", "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777") == 0;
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
