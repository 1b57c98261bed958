#include "platform/core/Lifetime.h"

namespace velmora {

void runIfSet(Callback callback) // NOLINT(performance-unnecessary-value-param): the copy is the point
{
    if (callback)
        callback();
}

Lifetime::~Lifetime()
{
    end();
}

void Lifetime::end()
{
    m_anchor.reset();
    // A clean-up may end, reuse or destroy this lifetime.
    for (auto cleanUps = std::exchange(m_cleanUps, {}); !cleanUps.empty(); cleanUps.pop_back())
        cleanUps.back()();
}

void Lifetime::onEnd(Callback cleanUp)
{
    m_cleanUps.push_back(std::move(cleanUp));
}

Lifetime::Token Lifetime::token()
{
    if (!m_anchor)
        m_anchor = std::make_shared<char>();
    Token token;
    token.m_anchor = m_anchor;
    return token;
}

} // namespace velmora
