#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObject.h"

namespace velmora {

/// A display object that a navigator or a drawer can show. It moves on by raising events on itself.
class ScreenControl : public DisplayObject, public EventDispatcher
{
public:
    using DisplayObject::DisplayObject;

    void raise(const QString& name) { dispatchEvent(Event(name)); }

    /// Called when a drawers container takes this screen as a drawer that it did not hold before.
    virtual void attachedAsDrawer() {}
};

/// Shows one screen at a time, and follows the events of the active one through its table. It borrows the
/// screens: it never makes or destroys one.
class ScreenNavigator : public DisplayObject
{
public:
    /// From an event name to the id of the screen that it leads to.
    using EventTable = std::map<QString, QString>;

    void addScreen(const QString& id, ScreenControl& screen, EventTable events);
    void removeScreen(const QString& id);
    [[nodiscard]] bool hasScreen(const QString& id) const { return m_screens.contains(id); }

    /// Does nothing for an id that is not registered.
    void showScreen(const QString& id);

    [[nodiscard]] const QString& activeScreenID() const { return m_activeID; }
    [[nodiscard]] ScreenControl* activeScreen() const { return m_active; }

    /// Sent inside `showScreen`, once the new screen is on the display. A listener may move on at once.
    Signal<> changed;

private:
    struct Registration {
        ScreenControl* screen;
        EventTable events;
    };

    std::map<QString, Registration> m_screens;
    QString m_activeID;
    ScreenControl* m_active = nullptr;
    Lifetime m_listening;
};

} // namespace velmora
