#pragma once

#include "platform/display/DisplayObject.h"

#include <QRgb>

namespace velmora {

class WebView;

/// A server page inside a screen, with a loading cover that stands in while the page is hidden. On a phone
/// it tells the page when it has loaded, and acts on the page's messages.
class NativeWebViewer : public DisplayObject
{
public:
    /// All three must be set. A page reached by a link inside the view completes or fails like the first.
    struct Callbacks {
        Callback loadComplete;
        Callback loadFailed;
        std::function<void(const QString& method, const QString& param)> webpageCallback;
    };

    struct Look {
        /// In pixels.
        double loadingFontSize = 0;
        QRgb loadingBackground = 0xFFFFFF;
        QRgb loadingColour = 0x000000;
        QString loadingText = "Loading...";
        /// The top of the loading text, as a fraction of the height.
        double loadingTextPlace = 0.5;
        QRgb webViewBackground = 0xCCCCCC;
        /// Despite its name, true makes audio and video wait for a tap.
        bool autoPlayHTML5Video = false;
    };

    /// `area` is in stage pixels.
    NativeWebViewer(const QRectF& area, Callbacks callbacks, const Look& look);

    /// Shows the cover until the page has loaded.
    void load(const QString& address);
    void stop();

    /// Keeps the view hidden until `showWebView`, even if a page completes meanwhile.
    void hideWebView();
    void showWebView();

    /// Runs a script in the page; not on the desktop.
    void communicateWebPage(const QString& script);

private:
    void openView();
    void setShown(bool shown);
    void onCompleted();
    void onMessage(const QString& text) const;

    Callbacks m_callbacks;
    Look m_look;
    DisplayObject* m_cover;
    /// Made by the first load, so that the screen is on display before the engine starts.
    WebView* m_view = nullptr;
    bool m_keptHidden = false;
};

} // namespace velmora
