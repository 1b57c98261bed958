#pragma once

#include "platform/text/TextField.h"

#include <map>

namespace velmora {

/// One line of text that changes on every step of a game. Painting large letters that often would cost more
/// than all the rest of the step, so each character is painted once and the line is put together from those.
/// It keeps the size and the format that it was made with.
class CounterField : public TextField
{
public:
    CounterField(double width, double height, const QString& text, const TextFormat& format);

private:
    struct Glyph {
        Tile tile; ///< From the start of the character.
        double advance = 0;
    };

    [[nodiscard]] const Glyph& glyph(QChar character) const;
    [[nodiscard]] std::vector<Tile> render() const override;

    mutable std::map<QChar, Glyph> m_glyphs;
};

} // namespace velmora
