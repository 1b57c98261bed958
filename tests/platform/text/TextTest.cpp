/*
 * Checks how simple HTML becomes plain text with style runs, and how a text field lays that text
 * out. The parser is judged by its returned text and formats. The field is judged mostly by its
 * pixels: ink draws it and returns their bounds, which are compared with the box and the measured
 * size.
 */
#include "platform/display/Canvas.h"
#include "platform/text/TextField.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

/// The box around the pixels that a field draws, also outside its own box.
QRect ink(const TextField& field)
{
    const QImage image = flatten(field, QRectF(0, 0, 600, 600));
    QRect box;
    for (int index = 0; index < 600 * 600; ++index) {
        // The box starts null, and uniting a null rectangle with a pixel gives just that pixel; a
        // field that draws nothing returns it null.
        if (qAlpha(image.pixel(index % 600, index / 600)) > 0)
            box |= QRect(index % 600, index / 600, 1, 1);
    }
    return box;
}

TEST(SimpleHtml, KeepsTheTextAndDropsEverythingThatCouldLoadOrLink)
{
    // Line breaks and double spaces in the source stay, unlike in a browser. Whatever is no known
    // tag or entity, such as "< 2 >" or "&nope;", stays as text.
    const std::pair<QString, QString> cases[] = {
        {"a<br>b<BR/>c\n\nd  e", "a\nb\nc\n\nd  e"},
        {"<p>one</p><p>two</p><ul><li>x</li></ul>", "one\ntwo\n\u2022 x"},
        {"<img src='file:///etc/passwd'><a href=\"https://x\">link</a>", "link"},
        {"T&Cs &amp; &pound;5 &#65;&#x42; &lt;b&gt; &nope;", "T&Cs & \u00A35 AB <b> &nope;"},
        {"1 < 2 > 0 <b>bold <i>both</b> </u>plain <font color=", "1 < 2 > 0 bold both plain <font color="},
        {"write to <desk@example.com>", "write to <desk@example.com>"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(parseSimpleHtml(html).text, text);
}

TEST(SimpleHtml, StylesNestAndEndWithTheirTag)
{
    // The colour has five digits and is read as the number 0x035642. The closing b also ends the
    // font and i inside it, so "c" has no style and two runs remain.
    const StyledText styled = parseSimpleHtml("<b>a<font color=\"#35642\"><i>b</b>c");
    ASSERT_EQ(styled.styles.size(), 2);
    const auto& inner = styled.styles[1];
    EXPECT_EQ(styled.text.mid(inner.start, inner.length), "b");
    EXPECT_EQ(inner.format.foreground().color(), QColor(0x03, 0x56, 0x42));
    EXPECT_TRUE(inner.format.fontItalic() && inner.format.fontWeight() == QFont::Bold);
}

TEST(TextField, AlignsAndMeasuresItsText)
{
    const TextFormat format{Font::Regular, 40, 0, Qt::AlignRight | Qt::AlignBottom};
    const QRect drawn = ink(TextField(400, 300, "HELLO", format));
    EXPECT_NEAR(drawn.right(), 400, 5);
    // Capitals have no descenders, so their ink ends above the box's bottom at 300.
    EXPECT_NEAR(drawn.bottom(), 290, 5);
    EXPECT_NEAR(drawn.width(), TextField::measure("HELLO", format), 7);
    EXPECT_GT(TextField::measure("Welcome", {Font::Wide, 40}),
              TextField::measure("Welcome", {Font::Bold, 40}));
}

TEST(TextField, ATextTooLongForItsBoxStaysInsideIt)
{
    using enum TextField::Overflow;
    const QString text = "The quick brown fox jumps over the extraordinarily lazy dog";
    const TextFormat format{Font::Regular, 40, 0, Qt::AlignLeft | Qt::AlignTop};
    for (const auto overflow : {Crop, Shrink, Elide}) {
        const TextField field(200, 100, text, format, overflow);
        EXPECT_TRUE(QRect(0, 0, 201, 100).contains(ink(field))) << int(overflow);
        // Crop cuts only the drawing, so its text still measures taller than the box; Shrink and
        // Elide make the text itself fit.
        EXPECT_EQ(field.textSize().height() <= 100, overflow != Crop) << int(overflow);
    }

    TextField grown(200, 0, text, format);
    grown.fitHeightToText();
    EXPECT_NEAR(ink(grown).bottom(), grown.height(), 12);
}

} // namespace
} // namespace velmora
