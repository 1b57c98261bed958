#pragma once

#include "platform/dialogs/Dialogs.h"

namespace velmora {

/// A modal progress bar, which closes when its steps add up, when it is hidden or when this object goes. The
/// desktop shows none.
class NativeProgress
{
public:
    void show(const QString& title, const QString& message);

    /// Moves the bar on by `step`, a fraction of 1.
    void update(double step);

    void hide();

private:
    Dialogs::ProgressBar m_bar;
    double m_total = 0;
    Lifetime m_shown;
};

} // namespace velmora
