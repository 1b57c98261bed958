#pragma once

#include "platform/display/Leaf.h"
#include "platform/text/SimpleHtml.h"
#include "platform/text/TextFormat.h"

namespace velmora {

/// Text aligned in a box, wrapped at its width. A line feed starts a new line.
class TextField : public Leaf
{
public:
    /// What becomes of a text that is too large for its box.
    enum class Overflow {
        /// Lines that do not fit are left out; the first is always shown.
        Crop,
        /// The font gets smaller until all of it fits.
        Shrink,
        /// It stays on one line, which is cut short with "...". Plain text only.
        Elide,
    };

    TextField(double width, double height, const QString& text, const TextFormat& format,
              Overflow overflow = Overflow::Crop);

    /// The width of a text drawn on one line.
    [[nodiscard]] static double measure(const QString& text, const TextFormat& format);

    void setText(const QString& text);
    /// Shows simple HTML, as `parseSimpleHtml` reads it.
    void setHtml(const QString& html);
    void setFormat(const TextFormat& format);

    /// The text without markup.
    [[nodiscard]] const QString& text() const { return m_content.text; }
    [[nodiscard]] const TextFormat& format() const { return m_format; }

    /// The size of the whole text as laid out in the box, cropped lines included.
    [[nodiscard]] QSizeF textSize() const;

    /// Makes the box as high as its text.
    void fitHeightToText();

    void paint(QPainter& painter) const override;

private:
    struct Layout;

    [[nodiscard]] const Layout& layout() const;
    [[nodiscard]] std::shared_ptr<Layout> layOut(double fontSize, QTextOption::WrapMode wrapMode) const;
    [[nodiscard]] std::shared_ptr<Layout> shrinkToFit() const;
    [[nodiscard]] QRectF paintedArea() const override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void relayOut();

    StyledText m_content;
    TextFormat m_format;
    Overflow m_overflow;
    mutable std::shared_ptr<Layout> m_layout;
};

} // namespace velmora
