#pragma once

#include "platform/core/Lifetime.h"

#include <QString>

#include <optional>

/// The app's folders and whole-file access. All but `requestPermission` may be called from any thread.
namespace velmora::Files {

[[nodiscard]] QString documentsFolder();
/// The system may empty it, and leaves it out of backups.
[[nodiscard]] QString cacheFolder();
/// Where the app keeps its stores.
[[nodiscard]] QString dataFolder();
/// Where the program lies.
[[nodiscard]] QString applicationFolder();

/// The place that `relativePath` names inside `folder`. None if that is the folder itself or lies outside it,
/// also by way of a link.
[[nodiscard]] std::optional<QString> resolveInside(const QString& folder, const QString& relativePath);

[[nodiscard]] bool exists(const QString& path);
[[nodiscard]] bool isFolder(const QString& path);
[[nodiscard]] std::optional<QByteArray> read(const QString& path);

/// Replaces the file atomically, making missing folders. Only its owner can read it. On failure, `whyNot` (if
/// given) gets the system's reason.
bool write(const QString& path, const QByteArray& content, QString* whyNot = nullptr);

/// Adds to the end of the file, making it as `write` does if it is missing.
bool append(const QString& path, const QByteArray& content);

/// Deletes a file, or a folder with all in it. A link is deleted, never followed. True if nothing is left.
bool remove(const QString& path);

/// Asks for leave to write in the documents folder, and answers later.
void requestPermission(Lifetime& owner, std::function<void(bool granted)> answered);

} // namespace velmora::Files
