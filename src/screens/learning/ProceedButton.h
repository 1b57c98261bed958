#pragma once

#include "platform/display/Quad.h"

namespace velmora {

class TextField;

/// The button that confirms a quiz answer. It starts hidden, and fires wherever a touch that began on it
/// ends.
class ProceedButton : public Quad
{
public:
    explicit ProceedButton(Callback triggered);

    /// Does nothing while the button is showing.
    void fadeIn(const QString& label);

private:
    TextField* m_label;
};

} // namespace velmora
