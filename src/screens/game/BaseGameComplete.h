#pragma once

#include "platform/text/TextFormat.h"
#include "screens/BaseScreen.h"

namespace velmora {

/// Base of the result screens: a still page whose only way on is Continue.
class BaseGameComplete : public BaseScreen
{
protected:
    struct Page {
        QString title;
        /// A picture of the brand; none leaves out its space too.
        std::optional<QString> pictureFilename;
        QString intro;
        QString body;
        /// A winner's Continue button is wider and lies lower.
        bool win = false;
    };

    explicit BaseGameComplete(QString completeEvent);

    [[nodiscard]] virtual Page getGameData() const = 0;

private:
    void build() override;

    // These give the bottom of what they add.
    double addPicture(double top, const QString& filename);
    double addText(double top, int height, const QString& text, Font font);

    void addContinueButton(double top, int buttonWidth);
    void complete();

    QString m_completeEvent;
};

} // namespace velmora
