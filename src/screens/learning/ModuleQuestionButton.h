#pragma once

#include "platform/display/DisplayObject.h"

namespace velmora {

class Shape;
class TextField;

/// One answer of a quiz question: a lettered tile that turns green while it is the chosen one.
class ModuleQuestionButton : public Hotspot
{
public:
    enum State { UNSELECTED, SELECTED };

    /// A tap runs `callback` with `index`.
    ModuleQuestionButton(int width, int height, int index, QChar letter, const QString& answer,
                         std::function<void(int)> callback);

    void setState(State state);

private:
    Shape* m_badge;
    TextField* m_answer;
    DisplayObject* m_underline;
};

} // namespace velmora
