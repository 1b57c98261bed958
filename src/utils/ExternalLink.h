#pragma once

#include <QStringList>

namespace velmora {

/// Opens an address that came from outside the app, if it has one of `schemes`. Anything else, such as a
/// local file, is ignored.
void openExternalLink(const QString& address,
                      const QStringList& schemes = {"http", "https", "mailto", "tel"});

/// Has the device's mail app start an empty mail.
void openMailLink(const QString& recipient, const QString& subject);

} // namespace velmora
