#include "platform/display/Stage.h"

#include "platform/display/Quad.h"
#include "platform/display/StockItem.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>

#include <malloc.h>
#include <unistd.h>

#include <cmath>

namespace velmora {

namespace {

constexpr int MOUSE_ID = -1;
constexpr QRgb GROUND = 0x202020;
constexpr QRgb PAPER = 0xFFFFFF;

/// The largest stage no wider than `widestShape` that fills the height of `window`.
QSize stageWithin(QSize window, QSize widestShape)
{
    if (widestShape.isEmpty()
        || qint64(window.width()) * widestShape.height() <= qint64(window.height()) * widestShape.width())
        return window;
    return {int(qint64(window.height()) * widestShape.width() / widestShape.height()), window.height()};
}

/// The nearest stock item at or above `item` for which `test` holds.
StockItem* stockItemAround(QQuickItem* item, bool (StockItem::*test)() const = &StockItem::takesTouches)
{
    for (; item; item = item->parentItem()) {
        if (auto* stock = qobject_cast<StockItem*>(item); stock && (stock->*test)())
            return stock;
    }
    return nullptr;
}

/// The mouse is one finger: its left button.
bool isFinger(const QPointerEvent& event)
{
    const auto* mouse = dynamic_cast<const QMouseEvent*>(&event);
    return !mouse || mouse->button() == Qt::LeftButton || event.type() == QEvent::MouseMove;
}

/// How far a layer of the stage shows what it holds, in its own pixels, when it starts at `start`, on a whole
/// device pixel, and is `length` long, in a window `window` long. Where it reaches the window's edge, that
/// edge ends it. Elsewhere the ground lies beside it, and at a fractional density its edge may fall inside a
/// device pixel, which the app's own pictures cover in part or not at all, and which a web page, drawn by its
/// engine in whole device pixels, would fill: every layer ends before that pixel, which shows the ground
/// alone.
qreal shownLength(qreal start, qreal length, int window, qreal density)
{
    if (start + length >= window)
        return length + 1;           // past the last device pixel, however the window system rounds it
    constexpr qreal ROUNDING = 1e-6; // so that an edge on a pixel's border stays there
    return std::floor((start + length) * density + ROUNDING) / density - start;
}

/// One of the stage's layers. Each ends on the same device pixels, so that the ground meets what they show
/// on one edge.
class StageArea : public DisplayObject
{
public:
    StageArea() { setClip(true); }

    [[nodiscard]] QRectF clipRect() const override
    {
        const QQuickWindow* shown = window();
        if (!shown)
            return boundingRect();
        const qreal density = shown->devicePixelRatio();
        return {0, 0, shownLength(x(), width(), shown->width(), density),
                shownLength(y(), height(), shown->height(), density)};
    }
};

} // namespace

void Stage::prepareProcess()
{
    // Left to itself the allocator learns to keep blocks as large as pictures, and never gives them back.
    constexpr int PICTURE_BYTES = 512 * 1024;
    mallopt(M_MMAP_THRESHOLD, PICTURE_BYTES);

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-background-networking");
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    if (geteuid() == 0) // the engine's sandbox refuses to start as root
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

Stage::Stage(QSize window, QSize widestShape)
    : m_widestShape(widestShape)
    , m_paper(std::make_unique<StageArea>())
    , m_paperColour(&m_paper->add<Quad>(0, 0, PAPER))
    , m_root(std::make_unique<StageArea>())
{
    setMinimumSize(window);
    setMaximumSize(window);
    resize(window);
    setColor(GROUND);
    setPersistentGraphics(false);
    setPersistentSceneGraph(false);
    m_paper->setParentItem(contentItem());
    m_root->setParentItem(contentItem());
    placeStage(window);
}

Stage::~Stage()
{
    // The layers go while the window is still whole.
    m_root.reset();
    m_paper.reset();
}

Modal& Stage::showModal(std::unique_ptr<Modal> modal)
{
    cancelTouchesWithin(*m_root);
    return m_modalLayer->addChild(std::move(modal));
}

Modal* Stage::topModal() const
{
    const QList<QQuickItem*> modals = m_modalLayer->childItems();
    return modals.isEmpty() ? nullptr : static_cast<Modal*>(modals.last());
}

void Stage::loseContext()
{
    hide();
    releaseResources();
    show();
}

QQmlEngine& Stage::qmlEngine()
{
    if (!m_qmlEngine)
        m_qmlEngine = std::make_unique<QQmlEngine>();
    return *m_qmlEngine;
}

QQmlComponent& Stage::qmlComponent(const QString& name)
{
    std::unique_ptr<QQmlComponent>& component = m_qmlComponents[name];
    if (!component)
        component = std::make_unique<QQmlComponent>(&qmlEngine(), QUrl("qrc:/platform/qml/" + name + ".qml"));
    return *component;
}

bool Stage::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        handlePointer(*static_cast<QPointerEvent*>(event));
        return true;
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        if (!stockItemAround(objectAt(static_cast<QSinglePointEvent*>(event)->position())))
            return true;
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        handleKey(*static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::TouchCancel:
        cancelTouchesWithin(*m_root);
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        activated.notify(event->type() == QEvent::FocusIn);
        break;
    case QEvent::Resize:
        placeStage(static_cast<QResizeEvent*>(event)->size());
        resized.notify(stageSize());
        break;
    default:
        break;
    }
    return QQuickWindow::event(event);
}

void Stage::handlePointer(QPointerEvent& event)
{
    // Qt's delivery rewrites the points, and may stop the fling that decides whose touch this is.
    struct Step {
        int id;
        QEventPoint::State state;
        QPointF position;
        bool claimed;
    };
    std::vector<Step> steps;
    for (const QEventPoint& point : event.points()) {
        const bool pressed = point.state() == QEventPoint::Pressed;
        DisplayObject* target = pressed ? objectAt(point.scenePosition()) : nullptr;
        if (pressed && (event.type() == QEvent::TouchBegin || event.type() == QEvent::MouseButtonPress)) {
            const StockItem* stock = stockItemAround(target);
            m_gestureReachesQt = stock != nullptr;
            m_mouseIsFinger = stock && stock->takesMouseAsFinger();
        }
        steps.push_back({event.isSinglePointEvent() ? MOUSE_ID : point.id(), point.state(),
                         point.scenePosition(),
                         stockItemAround(target, &StockItem::claimsTouches) != nullptr});
    }

    const auto* mouse = dynamic_cast<const QMouseEvent*>(&event);
    const bool hovers = event.type() == QEvent::MouseMove && mouse && mouse->buttons() == Qt::NoButton;
    if (hovers)
        QQuickWindow::event(&event);
    else if (m_gestureReachesQt)
        passOn(event);
    event.accept();
    if (!isFinger(event))
        return;

    for (const Step& step : steps) {
        if (step.state == QEventPoint::Updated) {
            m_touches.move(step.id, step.position);
        } else if (step.state == QEventPoint::Released) {
            m_touches.end(step.id, step.position);
            if (!m_gestureReachesQt)
                dropFocus();
        } else if (step.state == QEventPoint::Pressed && !step.claimed) {
            if (DisplayObject* target = objectAt(step.position))
                m_touches.begin(step.id, step.position, *target);
        }
    }
}

void Stage::passOn(QPointerEvent& event)
{
    const auto* mouse = dynamic_cast<const QMouseEvent*>(&event);
    if (!mouse || !m_mouseIsFinger) {
        QQuickWindow::event(&event);
    } else if (const std::unique_ptr<QTouchEvent> touch = m_mouseFinger.touchFor(*mouse)) {
        QQuickWindow::event(touch.get());
    }
}

void Stage::handleKey(QKeyEvent& event)
{
    KeyPress press{.key = event.key()};
    Modal* modal = topModal();
    if (!event.isAutoRepeat()) {
        if (event.type() == QEvent::KeyRelease)
            keyReleased.notify(press.key);
        else if (modal)
            modal->pressKey(press.key);
        else
            keyPressed.notify(press);
    }
    if (!modal && !press.handled)
        QQuickWindow::event(&event);
}

DisplayObject* Stage::objectAt(QPointF position) const
{
    return hitTest(*m_root, position);
}

void Stage::placeStage(QSize window)
{
    const QSize stage = stageWithin(window, m_widestShape);
    // On whole device pixels, so that pictures stay sharp on a high-density screen, and so that the layers'
    // clip ends on one.
    const qreal density = devicePixelRatio();
    const QPointF origin(std::floor((window.width() - stage.width()) / 2.0 * density) / density, 0);
    for (DisplayObject* layer : {m_paper.get(), m_root.get()}) {
        layer->setPosition(origin);
        layer->setSize(stage);
    }
    m_paperColour->setSize(stage);
}

void Stage::dropFocus()
{
    if (QQuickItem* focused = activeFocusItem(); stockItemAround(focused))
        focused->setFocus(false);
}

} // namespace velmora
