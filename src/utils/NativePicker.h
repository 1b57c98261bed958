#pragma once

#include "platform/core/Lifetime.h"

#include <QStringList>

namespace velmora {

/// A modal picker of one column. If this object goes first, the picker closes and neither callback runs. The
/// desktop shows none.
class NativePicker
{
public:
    /// Rows count from 0.
    void show(const QString& title, const QString& cancelLabel, const QString& acceptLabel,
              const QStringList& rows, int selectedRow, std::function<void(int row)> accepted,
              Callback cancelled = {});

private:
    Lifetime m_shown;
};

} // namespace velmora
