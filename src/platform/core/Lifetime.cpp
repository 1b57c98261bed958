/*
 * Ends what depends on a lifetime by dropping one shared anchor that the tokens watch weakly, then
 * runs the clean-ups. token() makes a new anchor after an end, so old tokens stay dead when the
 * lifetime is used again.
 */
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
    for (auto cleanUps = std::exchange(m_cleanUps, {}); !cleanUps.empty(); cleanUps.pop_back()) {
        // Asked just before each runs, as an earlier clean-up may have ended the task.
        if (!cleanUps.back().obsolete())
            cleanUps.back().run();
    }
}

void Lifetime::onEnd(Callback cleanUp)
{
    m_cleanUps.push_back({std::move(cleanUp)});
}

void Lifetime::onEndDuring(Token task, Callback cleanUp)
{
    std::erase_if(m_cleanUps, std::mem_fn(&CleanUp::obsolete));
    m_cleanUps.push_back({std::move(cleanUp), std::move(task)});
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
