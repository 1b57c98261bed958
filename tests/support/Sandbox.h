#pragma once

#include <QTemporaryDir>

#include <map>

namespace velmora {

/// Points the XDG folders, the documents folder included, into an empty temporary folder for as long as it
/// lives. Child processes inherit it.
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
    QTemporaryDir m_folder;
    std::map<QByteArray, QByteArray> m_previous;
};

} // namespace velmora
