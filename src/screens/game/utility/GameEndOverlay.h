#pragma once

#include "platform/display/DisplayObject.h"

namespace velmora {

class TextField;

/// A panel for the end of a timed game, with a picture, a message and a Continue button. It waits above the
/// top edge and drops in when shown. What follows Continue is up to its owner.
class GameEndOverlay : public DisplayObject
{
public:
    struct Content {
        QRgb topColour = 0;
        QRgb bottomColour = 0;
        QRgb fontColour = 0;
        /// A name in the app asset store.
        QString picture;
        QString message;
    };

    /// Parks the panel out of sight, as it is when new.
    void init();
    void show();

protected:
    GameEndOverlay(int width, int height, const Content& content);

    /// Centres the button across the panel, `margin` above its bottom edge.
    void addButton(QSize size, int margin, Callback continuePressed);

private:
    DisplayObject& m_panel;
    TextField* m_text = nullptr;
    QString m_message;
};

/// For a game that was played to its end.
class GameCompletedPopup : public GameEndOverlay
{
public:
    GameCompletedPopup(int width, int height, const Content& content, Callback continuePressed);
};

/// For a game that was lost.
class GameEndPopup : public GameEndOverlay
{
public:
    GameEndPopup(int width, int height, const Content& content, Callback continuePressed);
};

} // namespace velmora
