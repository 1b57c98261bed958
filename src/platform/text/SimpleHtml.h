#pragma once

#include <QTextLayout>

namespace velmora {

struct StyledText {
    QString text;
    QList<QTextLayout::FormatRange> styles;
};

/// Reads font colours, bold, italic, underline, line breaks, paragraphs, list items and character references.
/// Line feeds and runs of spaces are kept. Every other tag is dropped, so nothing is loaded or followed, and
/// markup that is broken shows as text.
[[nodiscard]] StyledText parseSimpleHtml(const QString& html);

} // namespace velmora
