#include "support/Sandbox.h"

#include <QDirIterator>

namespace velmora {

Sandbox::Sandbox()
{
    // Without a user-dirs.dirs file, the documents folder lies in HOME.
    const std::pair<QByteArray, QString> folders[] = {{"HOME", "home"},
                                                      {"XDG_CONFIG_HOME", "config"},
                                                      {"XDG_DATA_HOME", "data"},
                                                      {"XDG_CACHE_HOME", "cache"}};
    for (const auto& [variable, name] : folders) {
        QDir(path()).mkdir(name);
        m_previous[variable] = qgetenv(variable);
        qputenv(variable, QFile::encodeName(m_folder.filePath(name)));
    }
}

Sandbox::~Sandbox()
{
    for (const auto& [variable, value] : m_previous)
        value.isNull() ? qunsetenv(variable) : qputenv(variable, value);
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
