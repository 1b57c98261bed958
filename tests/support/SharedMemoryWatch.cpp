/*
 * Compares the folder's listing after each test with the names already known, and lists it afresh
 * for the final report.
 */
#include "support/SharedMemoryWatch.h"

#include "support/Sandbox.h"

namespace velmora {

void SharedMemoryWatch::OnTestEnd(const testing::TestInfo& test)
{
    for (const QString& file : Sandbox::sharedMemoryFiles())
        m_firstSeenAfter.try_emplace(file, QString("%1.%2").arg(test.test_suite_name(), test.name()));
}

QStringList SharedMemoryWatch::left() const
{
    QStringList left;
    for (const QString& file : Sandbox::sharedMemoryFiles()) {
        const auto seen = m_firstSeenAfter.find(file);
        left << file + " (first seen "
                    + (seen == m_firstSeenAfter.end() ? "after the last test" : "after " + seen->second)
                    + ")";
    }
    return left;
}

} // namespace velmora
