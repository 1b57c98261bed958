#pragma once

#include "platform/core/Service.h"
#include "platform/display/MouseFinger.h"
#include "platform/display/TouchDispatcher.h"

#include <QQuickWindow>

#include <map>

class QQmlComponent;
class QQmlEngine;

namespace velmora {

/// Something on the stage's top layer. While there is one, only the newest gets the keys.
class Modal : public Hotspot
{
public:
    using Hotspot::Hotspot;

    virtual void pressKey(int /*key*/) {}
};

struct KeyPress {
    int key = 0;
    /// A listener sets this to keep the key from the focused input.
    bool handled = false;
};

/// The app's window: three layers of display objects on a stage, and the input that reaches them. It draws a
/// frame only when something has changed.
///
/// The stage fills the window unless the window is wider than the stage's widest shape. It is then the
/// largest stage of that shape that fits, in the middle of the window, on a plain ground that shows nothing
/// of the stage and takes no touches. Positions on the display and in touches are the window's own.
class Stage : public QQuickWindow, public Service<Stage>
{
public:
    /// Sets what the allocator, Qt and the web engine must know before the application object is made.
    static void prepareProcess();

    /// The window does not resize. An empty `widestShape` lets the stage fill a window of any shape.
    explicit Stage(QSize window, QSize widestShape = {});
    ~Stage() override;

    /// What the app lays itself out in, in pixels.
    [[nodiscard]] QSize stageSize() const { return m_root->size().toSize(); }

    /// What the app draws.
    [[nodiscard]] DisplayObject& content() { return *m_content; }
    /// What lies over the app's drawing: the splash and web views.
    [[nodiscard]] DisplayObject& nativeLayer() { return *m_nativeLayer; }

    /// Puts `modal` above everything and cancels the touches under way.
    Modal& showModal(std::unique_ptr<Modal> modal);
    [[nodiscard]] Modal* topModal() const;

    void cancelTouchesWithin(const QQuickItem& ancestor) { m_touches.cancelWithin(ancestor); }

    /// Drops the GPU context, as a phone may in the background. The picture is restored by itself.
    void loseContext();

    [[nodiscard]] QQmlEngine& qmlEngine();
    /// `qrc:/platform/qml/NAME.qml`, compiled on its first use and kept for the next.
    [[nodiscard]] QQmlComponent& qmlComponent(const QString& name);

    /// Keys, as `Qt::Key`, without the repeats of one that is held.
    Signal<KeyPress&> keyPressed;
    Signal<int> keyReleased;
    /// The stage's new size.
    Signal<QSize> resized;
    Signal<bool> activated;

protected:
    bool event(QEvent* event) override;

private:
    void handlePointer(QPointerEvent& event);
    void passOn(QPointerEvent& event);
    void handleKey(QKeyEvent& event);
    [[nodiscard]] DisplayObject* objectAt(QPointF position) const;
    void dropFocus();
    void placeStage(QSize window);

    QSize m_widestShape;
    std::unique_ptr<QQmlEngine> m_qmlEngine;
    std::map<QString, std::unique_ptr<QQmlComponent>> m_qmlComponents; // they go before their engine
    /// The layers, which clip what they hold to the stage: whatever lies off it, such as a closed drawer,
    /// must not show on the ground, nor be touched there.
    std::unique_ptr<DisplayObject> m_paper;
    DisplayObject* m_paperColour;
    std::unique_ptr<DisplayObject> m_root;
    DisplayObject* m_content = &m_root->add<DisplayObject>();
    DisplayObject* m_nativeLayer = &m_root->add<DisplayObject>();
    DisplayObject* m_modalLayer = &m_root->add<DisplayObject>();
    TouchDispatcher m_touches;
    bool m_gestureReachesQt = false;
    MouseFinger m_mouseFinger;
    bool m_mouseIsFinger = false;
};

} // namespace velmora
