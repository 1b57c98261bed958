#pragma once

#include "platform/display/StockItem.h"

#include <QUrl>

namespace velmora {

/// A web page at a fixed rectangle of the stage, over everything that the app draws. It keeps nothing on
/// disk and caches nothing. The page posts a text with `window.velmora.postMessage(text)`.
class WebView : public StockItem
{
public:
    struct Options {
        /// None draws no background of its own.
        std::optional<QRgb> background;
        bool mediaNeedsTap = false;
    };

    /// Makes a hidden view that goes with `owner`. Its page leaves the display with it, but is deleted only
    /// once its renderer has halted, a moment later.
    static WebView& open(DisplayObject& owner, const QRectF& area, const Options& options);

    /// Where there is no OpenGL, and the software renderer draws the windows, the engine says so too, once,
    /// soon after the first page is made, on any thread: that it found no graphics backend. It then draws its
    /// pages without one, and nothing is wrong. Keeps that line off the message handler in place, the first
    /// time that it comes, for the rest of the process. For whoever starts the process, before any page is
    /// made and before any other handler is put in.
    static void quietWithoutOpenGL();

    /// The pages that have left the display and are not yet deleted, and the renderers of deleted pages that
    /// have not yet ended. Whoever ends the stage waits for them, so that no page is deleted in the middle of
    /// drawing, and whoever ends the process, so that no renderer outlives it.
    [[nodiscard]] static int pagesClosing();
    /// Handles events until those pages are deleted and their renderers have ended, for a moment at most: for
    /// whoever ends the stage once its event loop has ended.
    static void letPagesClose();

    /// A page is scrolled by a drag, as on a phone, not selected.
    [[nodiscard]] bool takesMouseAsFinger() const override { return true; }

    void load(const QUrl& address);
    void stop();
    void runScript(const QString& script);

    Signal<QUrl> locationChanging;
    Signal<QUrl> locationChanged;
    Signal<> completed;
    /// With the engine's error code or the HTTP status. A load that was cancelled does not fail.
    Signal<int> failed;
    Signal<> scriptAnswered;
    Signal<QString> messagePosted;

private:
    WebView(const QRectF& area, const Options& options, const QString& messageMark);

    void showPageDialog(const QString& message, const QStringList& buttons);
};

} // namespace velmora
