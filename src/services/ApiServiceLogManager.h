#pragma once

#include <QString>

namespace velmora {

/// Writes and mails the request log. It holds nothing, so a temporary will do.
class ApiServiceLogManager
{
public:
    void add(const QString& body) const;
    void clear() const;

    /// Offers the log, as it is now, for mailing to the app-report address, and drops those entries once the
    /// composer has opened. The desktop only clears the log and says so.
    void exportLog() const;
};

} // namespace velmora
