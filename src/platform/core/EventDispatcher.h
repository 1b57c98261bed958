#pragma once

#include "platform/core/Signal.h"

#include <QString>

#include <map>

namespace velmora {

/// Something that happened, named by its type text. Subclasses add data.
struct Event {
    explicit Event(QString type)
        : type(std::move(type))
    {}
    virtual ~Event() = default;

    QString type;
};

/// Delivers events, inside the raising call, to the listeners of their type.
class EventDispatcher
{
public:
    void addEventListener(const QString& type, Lifetime& owner, Callback listener);

    /// Listens for an event of class `E`, to read its data.
    template <typename E>
    void addEventListener(const QString& type, Lifetime& owner, std::function<void(const E&)> listener)
    {
        m_listeners[type].connect(owner, [listener = std::move(listener)](const Event& event) {
            if (const auto* typed = dynamic_cast<const E*>(&event))
                listener(*typed);
        });
    }

    void dispatchEvent(const Event& event) const;

private:
    std::map<QString, Signal<const Event&>> m_listeners;
};

} // namespace velmora
