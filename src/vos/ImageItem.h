#pragma once

#include <QString>

namespace velmora {

/// A picture of the configuration package.
struct ImageItem {
    QString img;      ///< Its file, from the package's `path` on: the brand's root folder comes first.
    QString filename; ///< Its name in the app asset store.

    /// False if the package left out the picture's path or its name.
    [[nodiscard]] bool isComplete() const { return !img.isEmpty() && !filename.isEmpty(); }
};

} // namespace velmora
