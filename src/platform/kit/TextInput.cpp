/*
 * Wraps a stock text entry: the settings go in as properties, and its notices drive `focused` and
 * the prompt. The text is held by the item alone, so both `text` and `setText` work on its
 * property.
 */
#include "platform/kit/TextInput.h"

#include "platform/display/Canvas.h"
#include "platform/text/TextField.h"
#include "platform/text/Theme.h"

namespace velmora {

namespace {

int keyboardHints(TextInput::Kind kind)
{
    // Only `Email` asks for special keyboard behaviour; a password is hidden through the `masked`
    // property instead.
    return kind == TextInput::Kind::Email ? (Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase).toInt() : 0;
}

} // namespace

TextInput::TextInput(double width, double height, const TextFormat& format, Kind kind)
    : StockItem("TextEntry", width, height,
                {{"font", Theme::font(format)},
                 {"color", opaque(format.colour)},
                 {"selectionColor", opaque(format.colour)},
                 {"masked", kind == Kind::Password},
                 {"inputMethodHints", keyboardHints(kind)}})
{
    onNotice("focused", [this](const QVariant& hasFocus) { focused.notify(hasFocus.toBool()); });
}

void TextInput::setPrompt(const QString& prompt, const TextFormat& format)
{
    auto& label = add<TextField>(width(), height(), prompt, format);
    // Keeps the prompt behind the entry, so that it does not cover it.
    label.stackBefore(&item());
    // Sets the first state from the text already there; from then on the notice keeps it current.
    label.setVisible(text().isEmpty());
    onNotice("emptied", [&label](const QVariant& empty) { label.setVisible(empty.toBool()); });
}

void TextInput::setText(const QString& text)
{
    item().setProperty("text", text);
}

QString TextInput::text() const
{
    return item().property("text").toString();
}

} // namespace velmora
