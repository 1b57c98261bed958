#pragma once

#include "platform/display/DisplayObject.h"

namespace velmora {

class TextField;

/// The box that shows, in a warning triangle, how many alerts are new.
class HomeAlert : public DisplayObject
{
public:
    HomeAlert(int width, int height, Callback callback);

    void setNumAlerts(int value);

    /// Shows the box, starting from transparent.
    void fadeIn();

private:
    TextField* m_count;
    Lifetime m_fade;
};

} // namespace velmora
