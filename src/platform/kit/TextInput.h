#pragma once

#include "platform/display/StockItem.h"
#include "platform/text/TextFormat.h"

namespace velmora {

/// A one-line input without a frame. Tab moves to the next one; a tap elsewhere takes its focus away.
class TextInput : public StockItem
{
public:
    enum class Kind { Plain, Email, Password };

    TextInput(double width, double height, const TextFormat& format, Kind kind = Kind::Plain);

    /// The text shown while the input is empty.
    void setPrompt(const QString& prompt, const TextFormat& format);

    void setText(const QString& text);
    [[nodiscard]] QString text() const;

    Signal<bool> focused;
};

} // namespace velmora
