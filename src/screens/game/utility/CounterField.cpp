/*
 * Puts a line of text together from pictures of its characters. `render()` asks `glyph()` for each
 * character's picture and advance, and `glyph()` paints a character the first time it is wanted
 * and keeps it. The constructor asks for the ten digits, so that a running game need not paint
 * them.
 */
#include "screens/game/utility/CounterField.h"

#include "platform/display/Canvas.h"

namespace velmora {

CounterField::CounterField(double width, double height, const QString& text, const TextFormat& format)
    : TextField(width, height, text, format)
{
    for (char digit = '0'; digit <= '9'; ++digit)
        std::ignore = glyph(digit);
}

const CounterField::Glyph& CounterField::glyph(QChar character) const
{
    if (const auto known = m_glyphs.find(character); known != m_glyphs.end())
        return known->second;

    // Painted from the left, whatever the line's own alignment, so that the character begins at x
    // = 0 and `render()` can shift it to its place.
    TextFormat fromLeft = format();
    fromLeft.align = Qt::AlignLeft | (fromLeft.align & Qt::AlignVertical_Mask);
    const double advance = measure(character, fromLeft);
    // Room on both sides for strokes that reach beyond the advance: 8 pixels at size 64.
    const double overhang = fromLeft.size / 8;
    const QRectF area = QRectF(-overhang, 0, advance + 2 * overhang, height()).toAlignedRect();
    const QImage image = flatten(TextField(width(), height(), character, fromLeft), area);
    return m_glyphs[character] = {{image, QRectF(area.topLeft(), image.deviceIndependentSize())}, advance};
}

std::vector<Leaf::Tile> CounterField::render() const
{
    double slack = width();
    for (const QChar character : text())
        slack -= glyph(character).advance;
    // In a field of 300, characters that take 200 leave a slack of 100: centred they begin at 50,
    // right-aligned at 100.
    double left = format().align & Qt::AlignHCenter ? slack / 2 : format().align & Qt::AlignRight ? slack : 0;

    std::vector<Tile> tiles;
    for (const QChar character : text()) {
        const auto& [tile, advance] = glyph(character);
        // Rounds the place of each tile but not the running sum, so rounding errors do not add up
        // along the line.
        tiles.push_back({tile.image, tile.area.translated(std::round(left), 0)});
        left += advance;
    }
    return tiles;
}

} // namespace velmora
