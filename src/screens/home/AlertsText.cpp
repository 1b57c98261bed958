/*
 * Builds the title and the text of the alerts as marked-up strings, and collects the ids of those
 * not yet read in the order of the messages.
 */
#include "screens/home/AlertsText.h"

#include <algorithm>

namespace velmora {

namespace {

QString coloured(const QString& text, QRgb colour)
{
    // Both values go in with a single `arg()` call, so a "%1" inside `text` is left as it is.
    return QString("<font color='#%1'>%2</font>").arg(QString::number(colour, 16), text);
}

} // namespace

AlertsText::AlertsText(const QString& duration, const std::vector<MessageVO>& messages,
                       const MessageReadVO& read, const AppConfigVO& theme)
    : title("ALERTS " + coloured(duration, theme.generalMessagePopupSecondaryColour))
{
    QStringList alerts;
    for (const MessageVO& message : messages) {
        QString mark;
        if (std::ranges::count(read.readMessageID, message.id) == 0) {
            mark = coloured("New!", theme.generalMessagePopupNewColour) + '\n';
            newMessageIdList.push_back(message.id);
        }
        alerts += mark + coloured(message.date, theme.generalMessagePopupMainColour) + "  " + message.subject
                  + "\n\n" + message.content;
    }
    // Joining puts the blank lines between alerts and none after the last; without messages the
    // text is empty.
    copy = alerts.join("\n\n\n");
}

} // namespace velmora
