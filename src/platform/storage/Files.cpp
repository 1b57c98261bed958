/*
 * Finds the app's folders and reads, replaces, extends and deletes whole files. `resolveInside`
 * confines a relative path to a folder; the other functions take their paths as given, so a caller
 * with a path from elsewhere has to resolve it first. Failures come back as an empty optional or
 * false.
 */
#include "platform/storage/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <filesystem>

namespace velmora::Files {

namespace {

constexpr QFile::Permissions OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner;

std::filesystem::path toNative(const QString& path)
{
    // Cleaning also drops a trailing slash, with which a link would stand for the folder it points
    // to.
    return QFile::encodeName(QDir::cleanPath(path)).toStdString();
}

/// Follows the links in as much of the path as exists. Empty on failure.
QString withoutLinks(const QString& path)
{
    std::error_code error;
    return QFile::decodeName(std::filesystem::weakly_canonical(toNative(path), error).c_str());
}

bool liesInside(const QString& folder, const QString& path)
{
    // The added slash keeps "/a/database" out of "/a/data", and rules out the folder itself. An
    // empty folder, as `withoutLinks` gives on failure, would otherwise match every absolute path.
    return !folder.isEmpty() && path.startsWith(folder + '/');
}

bool makeFolderFor(const QString& path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

} // namespace

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString applicationFolder()
{
    return QCoreApplication::applicationDirPath();
}

std::optional<QString> resolveInside(const QString& folder, const QString& relativePath)
{
    // A null character would end the path early once it is passed on as a C string.
    if (QDir::isAbsolutePath(relativePath) || relativePath.contains(QChar::Null))
        return std::nullopt;
    const QString path = QDir::cleanPath(folder + '/' + relativePath);
    // The first test catches dots: "a/../../x" in "/d/app" becomes "/d/x". The second catches
    // links that lead out, and resolves the folder too, since it may itself lie behind a link.
    if (!liesInside(QDir::cleanPath(folder), path) || !liesInside(withoutLinks(folder), withoutLinks(path)))
        return std::nullopt;
    return path;
}

bool exists(const QString& path)
{
    return QFileInfo::exists(path);
}

bool isFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}

std::optional<QByteArray> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool write(const QString& path, const QByteArray& content, QString* whyNot)
{
    // Content goes to a temporary file that `commit` renames into place, so any earlier return
    // leaves the old file as it was.
    QSaveFile file(path);
    const auto failed = [whyNot](const QString& reason) {
        if (whyNot)
            *whyNot = reason;
        return false;
    };
    if (!makeFolderFor(path))
        return failed("Cannot make the folder");
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    // Some file systems have no permissions, which is no reason to fail.
    file.setPermissions(OWNER_ONLY);
    if (file.write(content) != content.size() || !file.commit())
        return failed(file.errorString());
    return true;
}

bool append(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // The permissions apply only if the file is created here. The flush brings out a failure that
    // buffering would hide.
    return makeFolderFor(path) && file.open(QIODevice::Append, OWNER_ONLY)
           && file.write(content) == content.size() && file.flush();
}

bool remove(const QString& path)
{
    std::error_code error;
    // A path that does not exist is no error, so it counts as removed.
    std::filesystem::remove_all(toNative(path), error);
    return !error;
}

// The answer comes from the event loop, after this call has returned, so the calling thread needs
// one.
void requestPermission(Lifetime& owner, std::function<void(bool)> answered)
{
    // On Linux the user's own folders need no leave.
    QTimer::singleShot(0, [answered = owner.guard(std::move(answered))] { answered(true); });
}

} // namespace velmora::Files
