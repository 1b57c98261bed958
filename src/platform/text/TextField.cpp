/*
 * Lays text out in a box and paints it. The layout is built by the first call that needs it, for
 * painting or measuring, and kept in `m_layout` until a new text, format or box size throws it
 * away. Overflow is handled while laying out: cropping counts the lines that fit, shrinking tries
 * smaller fonts, and eliding cuts the text beforehand.
 */
#include "platform/text/TextField.h"

#include "platform/display/Canvas.h"
#include "platform/text/Theme.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace velmora {

namespace {

constexpr double SMALLEST_FONT_SIZE = 4;

/// A line's box is taller than its letters, so this share of it may hang out of the field.
constexpr double LINE_OVERHANG = 0.25;

QString elided(const QString& text, const QFont& font, double width)
{
    const QFontMetricsF metrics(font);
    const QString line = QString(text).replace('\n', ' ');
    if (metrics.horizontalAdvance(line) <= width)
        return line;
    const QString dots = "...";
    const QChar ellipsis(0x2026);
    // `elidedText` leaves room for its own ellipsis, which then gives way to three dots. With a
    // width of 100, dots of 12 and an ellipsis of 9, it is given 97, so the text takes at most 88,
    // which is 100 less the dots.
    const double room = width - metrics.horizontalAdvance(dots) + metrics.horizontalAdvance(ellipsis);
    return metrics.elidedText(line, Qt::ElideRight, room).section(ellipsis, 0, -2) + dots;
}

double slackBefore(double slack, bool centred, bool atEnd)
{
    // The slack is negative when the text is taller than its box: centred text then hangs out
    // equally at both ends, -10 giving -5.
    return centred ? slack / 2 : atEnd ? slack : 0;
}

} // namespace

struct TextField::Layout {
    QTextLayout lines;
    QSizeF size{0, 0};
    int shownLines = 0;
    // Relative to the layout, before `origin` is added, and covers only the lines that are
    // painted, while `size` covers all of them.
    QRectF shownArea;
    QPointF origin;
};

TextField::TextField(double width, double height, const QString& text, const TextFormat& format,
                     Overflow overflow)
    : Leaf(width, height)
    , m_content{.text = text}
    , m_format(format)
    , m_overflow(overflow)
{}

double TextField::measure(const QString& text, const TextFormat& format)
{
    return QFontMetricsF(Theme::font(format)).horizontalAdvance(text);
}

void TextField::setText(const QString& text)
{
    // The same text is still set again if HTML left styles on it, since plain text must lose them.
    if (text == m_content.text && m_content.styles.isEmpty())
        return;
    m_content = {.text = text};
    relayOut();
}

void TextField::setHtml(const QString& html)
{
    // Done before parsing, because shortening the text afterwards would shift it from under its
    // style ranges.
    m_content = parseSimpleHtml(QString(html).replace("\r\n", "\n"));
    relayOut();
}

void TextField::setFormat(const TextFormat& format)
{
    m_format = format;
    relayOut();
}

QSizeF TextField::textSize() const
{
    return layout().size;
}

void TextField::fitHeightToText()
{
    setHeight(std::ceil(textSize().height()));
}

void TextField::paint(QPainter& painter) const
{
    const Layout& laidOut = layout();
    painter.setPen(opaque(m_format.colour));
    for (int line = 0; line < laidOut.shownLines; ++line)
        laidOut.lines.lineAt(line).draw(&painter, laidOut.origin);
}

const TextField::Layout& TextField::layout() const
{
    // `shrinkToFit` gives null if the format's own size is below the smallest one; the text is
    // then laid out at that size by the next step.
    if (!m_layout && m_overflow == Overflow::Shrink)
        m_layout = shrinkToFit();
    if (!m_layout)
        m_layout =
            layOut(m_format.size, m_overflow == Overflow::Elide ? QTextOption::NoWrap
                                                                : QTextOption::WrapAtWordBoundaryOrAnywhere);
    return *m_layout;
}

std::shared_ptr<TextField::Layout> TextField::layOut(double fontSize, QTextOption::WrapMode wrapMode) const
{
    const QFont font = Theme::font({.font = m_format.font, .size = fontSize});
    QString text = m_overflow == Overflow::Elide ? elided(m_content.text, font, width()) : m_content.text;
    // The pair goes first, or it would become two breaks. QTextLayout starts a new line at a line
    // separator, not at a line feed.
    text.replace("\r\n", "\n").replace('\r', '\n').replace('\n', QChar::LineSeparator);

    QTextOption option(m_format.align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wrapMode);
    option.setUseDesignMetrics(true);

    auto result = std::make_shared<Layout>();
    QTextLayout& lines = result->lines;
    lines.setText(text);
    lines.setFont(font);
    lines.setFormats(m_content.styles);
    lines.setTextOption(option);
    lines.setCacheEnabled(true);
    lines.beginLayout();
    double shownHeight = 0;
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        line.setLineWidth(std::max(width(), 0.0));
        line.setPosition({0, result->size.height()});
        result->size = {std::max(result->size.width(), line.naturalTextWidth()), line.y() + line.height()};
        if (line.lineNumber() == 0 || result->size.height() - line.height() * LINE_OVERHANG <= height()) {
            ++result->shownLines;
            shownHeight = result->size.height();
            result->shownArea |= line.naturalTextRect();
        }
    }
    lines.endLayout();

    // Taken from the shown lines, so a cropped text is aligned by what is painted.
    const double slack = height() - shownHeight;
    result->origin.setY(
        std::round(slackBefore(slack, m_format.align & Qt::AlignVCenter, m_format.align & Qt::AlignBottom)));
    return result;
}

std::shared_ptr<TextField::Layout> TextField::shrinkToFit() const
{
    // Words stay whole down to half the size; below that, breaking one reads better than tiny letters.
    constexpr double STEP = 0.94;
    std::shared_ptr<Layout> tried;
    double size = m_format.size;
    while (size >= SMALLEST_FONT_SIZE) {
        tried = layOut(size, size >= m_format.size / 2 ? QTextOption::WordWrap
                                                       : QTextOption::WrapAtWordBoundaryOrAnywhere);
        if (tried->size.width() <= width() && tried->size.height() <= height())
            break;
        // Rounding down makes every step a whole size: 12 becomes 11.28, so 11, then 10, and so on
        // to 4. If even that is too large, the last layout tried is returned, with its lines
        // cropped.
        size = std::floor(size * STEP);
    }
    return tried;
}

QRectF TextField::paintedArea() const
{
    const double overhang = m_format.size / 4; // italics and accents reach beyond their line
    const Layout& laidOut = layout();
    return laidOut.shownArea.translated(laidOut.origin).adjusted(-overhang, -overhang, overhang, overhang);
}

void TextField::geometryChange(const QRectF& now, const QRectF& before)
{
    // A move keeps the layout, but a new width changes the line breaks and a new height the lines
    // shown.
    if (now.size() != before.size())
        m_layout.reset();
    Leaf::geometryChange(now, before);
}

void TextField::relayOut()
{
    m_layout.reset();
    invalidate();
}

} // namespace velmora
