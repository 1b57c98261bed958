/*
 * Creates an item from a QML component that the stage keeps compiled, and holds it as a child of
 * the wrapper. What the QML side reports is passed on, by notice name, to the listeners that
 * subclasses connect.
 */
#include "platform/display/StockItem.h"

#include "platform/display/Stage.h"

#include <QQmlComponent>

namespace velmora {

StockItem::StockItem(const QString& qmlName, double width, double height, QVariantMap properties)
    : DisplayObject(width, height)
{
    // These three entries replace any of the same name that the caller passed in.
    properties.insert({{"host", QVariant::fromValue<QObject*>(this)}, {"width", width}, {"height", height}});
    QQmlComponent& component = Stage::current().qmlComponent(qmlName);
    if (component.isReady())
        m_item.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
    // A plain item stands in after a failure, so that item() can dereference m_item without a
    // check.
    if (!m_item) {
        qWarning().noquote() << component.errorString();
        m_item = std::make_unique<QQuickItem>();
    }
    m_item->setParentItem(this);
}

StockItem::~StockItem()
{
    lifetime().end(); // the item may still report as it goes
}

void StockItem::report(const QString& notice, const QVariant& value)
{
    m_notices[notice].notify(value);
}

void StockItem::onNotice(const QString& notice, std::function<void(const QVariant&)> listener)
{
    m_notices[notice].connect(lifetime(), std::move(listener));
}

std::unique_ptr<QQuickItem> StockItem::releaseItem()
{
    std::unique_ptr<QQuickItem> released = std::exchange(m_item, std::make_unique<QQuickItem>());
    // Only the new item is parented here: the released one keeps this wrapper as its parent item
    // until the caller changes that.
    m_item->setParentItem(this);
    return released;
}

} // namespace velmora
