#pragma once

#include <QTemporaryDir>

#include <map>

namespace velmora {

/// Gives the process, for as long as it lives, a HOME, XDG folders, a runtime folder and a temporary folder
/// inside one empty temporary folder, laid out as scripts/isolated lays out its own: home, config, data,
/// cache, state, runtime and tmp. Without a user-dirs.dirs file, the documents folder lies in HOME. The
/// session bus is one that nobody serves, so that nothing reaches the user's. Child processes inherit it all,
/// and whatever is made later in the temporary folder, a nested sandbox included, goes when the sandbox does.
class Sandbox
{
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    [[nodiscard]] QString path() const { return m_folder.path(); }

    enum class SharedMemory {
        Own,    ///< the process has a /dev/shm of its own
        Common, ///< none can be made here, and the process is as it was
        Failed, ///< a trial made one, but the process could not, and may be left half way
    };

    /// Gives the process and whatever it starts a /dev/shm of their own, which goes when the last of them
    /// ends, where a trial in a child process shows that one can be made: as root with the right to mount,
    /// where "/" is a mount point, which in a chroot it seldom is. Elsewhere the process is left as it was.
    /// To be called before any thread starts. Says on standard error why it failed after a trial succeeded.
    [[nodiscard]] static SharedMemory ownSharedMemory();

    /// Why no process can have a /dev/shm of its own here, found by a trial in a child process, which changes
    /// nothing in this one; empty where one can.
    [[nodiscard]] static QString whyNoOwnSharedMemory();

    /// The names of the files in /dev/shm: for a process that has its own, what it has left there.
    [[nodiscard]] static QStringList sharedMemoryFiles();

    /// The files in the sandbox whose bytes hold `text`.
    [[nodiscard]] QStringList filesContaining(const QString& text) const;

private:
    void set(const QByteArray& variable, const QString& value);

    QTemporaryDir m_folder;
    std::map<QByteArray, QByteArray> m_previous;
};

} // namespace velmora
