/*
 * Keeps a table of borrowed screens and swaps the active one, whose events lead back into
 * `showScreen`.
 */
#include "platform/kit/ScreenNavigator.h"

namespace velmora {

void ScreenNavigator::addScreen(const QString& id, ScreenControl& screen, EventTable events)
{
    // An id that is already registered gets the new entry, but listeners already set on an active
    // screen stay until the next `showScreen`.
    m_screens[id] = {&screen, std::move(events)};
}

void ScreenNavigator::removeScreen(const QString& id)
{
    // `m_active` would go on pointing at the removed screen, so another one must be shown first.
    Q_ASSERT(id != m_activeID);
    m_screens.erase(id);
}

void ScreenNavigator::showScreen(const QString& id)
{
    const auto found = m_screens.find(id);
    if (found == m_screens.end())
        return;

    m_listening.end();
    if (m_active)
        m_active->setParentItem(nullptr);
    m_activeID = id;
    m_active = found->second.screen;
    m_active->setParentItem(this);
    for (const auto& [name, target] : found->second.events)
        m_active->addEventListener(name, m_listening, [this, target = target] { showScreen(target); });
    changed.notify();
}

} // namespace velmora
