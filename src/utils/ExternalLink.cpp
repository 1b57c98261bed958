/*
 * Hands links to the device's launcher, after a check of the scheme for addresses from outside.
 */
#include "utils/ExternalLink.h"

#include "platform/core/Trace.h"
#include "platform/device/Launcher.h"

namespace velmora {

void openExternalLink(const QString& address, const QStringList& schemes)
{
    // QUrl gives the scheme in lower case, so "HTTPS" in an address matches, and entries of
    // `schemes` must be lower case. An address without a scheme is ignored.
    if (const QUrl url(address.trimmed()); url.isValid() && schemes.contains(url.scheme()))
        Launcher::current().openUrl(url);
    else
        trace() << "ignored a link that the app does not open";
}

void openMailLink(const QString& recipient, const QString& subject)
{
    // Encoding the subject keeps an "&" in it from starting another field.
    Launcher::current().openUrl(
        QUrl("mailto:" + recipient + "?subject=" + QUrl::toPercentEncoding(subject) + "&body="));
}

} // namespace velmora
