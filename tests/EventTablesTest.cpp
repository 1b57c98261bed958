/*
 * Walks the event table of each screen and checks that its targets have tables of their own, that
 * a name means the same target wherever it occurs, and that the totals stay fixed.
 */
#include "EventTables.h"

#include "constants/Screen.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(EventTables, EveryNameLeadsToOneOtherRegisteredScreen)
{
    const auto tables = eventTables();
    std::map<QString, QString> targets;
    int entries = 0;
    for (const auto& [id, table] : tables) {
        for (const auto& [name, target] : table) {
            SCOPED_TRACE((id + ' ' + name).toStdString());
            ++entries;
            EXPECT_TRUE(tables.contains(target));
            EXPECT_NE(target, id);
            // try_emplace keeps the first target met for a name, so a later table that gives the
            // name another target fails here.
            EXPECT_EQ(targets.try_emplace(name, target).first->second, target);
            EXPECT_TRUE(!name.endsWith("_executives") || target == Screen::CLAIM_SALE);
            EXPECT_TRUE(!name.endsWith("_logout") || target == Screen::LOGIN);
        }
    }
    EXPECT_EQ(tables.size(), 43U);
    EXPECT_EQ(entries, 557);
}

} // namespace
} // namespace velmora
