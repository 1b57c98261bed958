#pragma once

#include <QtGlobal>

#include <utility>

namespace velmora {

/// Base of a platform facility that the whole app shares. The newest living object of `Interface` is the
/// current one, so a test installs a fake by constructing it. Objects go in reverse order of creation.
template <typename Interface>
class Service
{
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    [[nodiscard]] static Interface& current()
    {
        Q_ASSERT(s_current);
        return static_cast<Interface&>(*s_current);
    }

protected:
    Service()
        : m_previous(std::exchange(s_current, this))
    {}

    virtual ~Service()
    {
        Q_ASSERT(s_current == this);
        s_current = m_previous;
    }

private:
    static inline Service* s_current = nullptr;
    Service* m_previous;
};

} // namespace velmora
