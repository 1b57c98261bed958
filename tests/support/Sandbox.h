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

    /// Gives the process and whatever it starts, where it may (as root), a /dev/shm of their own, which goes
    /// when the last of them ends. To be called before any thread starts; false if it could not.
    [[nodiscard]] static bool ownSharedMemory();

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
