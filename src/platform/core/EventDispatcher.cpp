/*
 * Keeps one signal for each event type, made when its first listener registers. Dispatching a type
 * without a signal does nothing and adds none.
 */
#include "platform/core/EventDispatcher.h"

namespace velmora {

void EventDispatcher::addEventListener(const QString& type, Lifetime& owner, Callback listener)
{
    m_listeners[type].connect(owner, [listener = std::move(listener)](const Event&) { listener(); });
}

void EventDispatcher::dispatchEvent(const Event& event) const
{
    if (const auto found = m_listeners.find(event.type); found != m_listeners.end())
        found->second.notify(event);
}

} // namespace velmora
