#pragma once

#include <QStringList>

namespace velmora {

/// What a section page posts to the app: fields between commas, without escaping. A missing field is empty.
struct PageMessage {
    static constexpr QLatin1String LAUNCH_EXTERNAL{"launch_external"};
    static constexpr QLatin1String CALL_FUNCTION{"call_function"};

    [[nodiscard]] static PageMessage parse(const QString& text)
    {
        const QStringList fields = text.split(',');
        return {fields.value(0), fields.value(1), fields.value(2)};
    }

    QString type;
    /// The address to open, or the name of the operation to call.
    QString target;
    QString argument;
};

} // namespace velmora
