#pragma once

#include <QStringList>

#include <gmock/gmock.h>

#include <map>

namespace velmora {

/// Notes, as each test ends, what lies in the process's /dev/shm, so that a file that is left there at the
/// end of the process is told together with the test after which it was first seen. To be given to the
/// tests' listeners, which own it.
class SharedMemoryWatch : public testing::EmptyTestEventListener
{
public:
    void OnTestEnd(const testing::TestInfo& test) override;

    /// The files left in /dev/shm, each with the test after which it was first seen; empty if none is.
    [[nodiscard]] QStringList left() const;

private:
    std::map<QString, QString> m_firstSeenAfter;
};

} // namespace velmora
