#pragma once

#include "platform/display/DisplayObject.h"

namespace velmora {

class TextField;

/// One answer of the rescue quiz. While enabled, it reports whether it is the correct one as soon as a touch
/// begins on it.
class AnswerTile : public DisplayObject
{
public:
    AnswerTile(int width, int height, QRgb bkgColour, QRgb fontColour,
               std::function<void(bool)> callback = {});

    void enable() { m_enabled = true; }
    void disable() { m_enabled = false; }

    void setAnswer(const QString& text, bool isCorrect);

private:
    TextField* m_text = nullptr;
    bool m_enabled = true;
    bool m_isCorrect = true;
};

} // namespace velmora
