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

    /// The files in the sandbox whose bytes hold `text`.
    [[nodiscard]] QStringList filesContaining(const QString& text) const;

private:
    void set(const QByteArray& variable, const QString& value);

    QTemporaryDir m_folder;
    std::map<QByteArray, QByteArray> m_previous;
};

} // namespace velmora
