#pragma once

#include <QRectF>
#include <QStringList>

#include <optional>

class QQuickItem;

namespace velmora {

/// A text on display, live or flattened into a picture, and where its box lies on the stage.
struct ShownText {
    QString text;
    QRectF area;
    /// The part of `area` that no clipping ancestor, such as a scroll container, cuts off.
    QRectF uncut;
};

/// The visible, non-empty texts under `root`, from back to front. They may be covered or scrolled away.
[[nodiscard]] std::vector<ShownText> shownTexts(const QQuickItem& root);

[[nodiscard]] QStringList textsOf(const QQuickItem& root);

/// The box of the frontmost text that reads exactly so.
[[nodiscard]] std::optional<QRectF> findText(const QQuickItem& root, const QString& text);

} // namespace velmora
