#pragma once

#include "platform/display/DisplayObject.h"

#include <map>

namespace velmora {

/// Base of the display objects that wrap one of Qt Quick's own items, written in `platform/qml`. The stage
/// passes input on to Qt only where such an object is the topmost one.
class StockItem : public DisplayObject
{
    Q_OBJECT

public:
    ~StockItem() override;

    [[nodiscard]] bool takesTouches() const override { return true; }

    /// Whether the next touch is the wrapped item's alone, and hidden from the display list.
    [[nodiscard]] virtual bool claimsTouches() const { return false; }

    /// Whether the wrapped item is to take the mouse's left button as a finger, and no other button.
    [[nodiscard]] virtual bool takesMouseAsFinger() const { return false; }

    /// How the QML side, which knows this object as `host`, reports to its wrapper.
    Q_INVOKABLE void report(const QString& notice, const QVariant& value = {});

protected:
    StockItem(const QString& qmlName, double width, double height, QVariantMap properties = {});

    /// The wrapped item; a plain one if its QML module is not installed.
    [[nodiscard]] QQuickItem& item() const { return *m_item; }

    void onNotice(const QString& notice, std::function<void(const QVariant&)> listener);

    /// Gives up the wrapped item, to let it end by itself; the wrapper keeps a plain item in its place.
    [[nodiscard]] std::unique_ptr<QQuickItem> releaseItem();

private:
    std::map<QString, Signal<const QVariant&>> m_notices;
    std::unique_ptr<QQuickItem> m_item;
};

} // namespace velmora
