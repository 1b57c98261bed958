/*
 * Writes records and lists through store objects and mostly reads them back through others of the
 * same name, so the data must come from disk. The tests find the files behind the stores by their
 * content, then damage, cut or inspect them directly. One test reads a store while a second
 * process writes it.
 */
#include "platform/storage/Files.h"
#include "platform/storage/ListStore.h"
#include "platform/storage/LocalStore.h"
#include "support/ChildProcess.h"
#include "support/Sandbox.h"

#include <QProcess>

#include <gmock/gmock.h>

namespace velmora {
namespace {

class StoresTest : public testing::Test
{
protected:
    [[nodiscard]] QString fileWith(const QString& text) const
    {
        // No match gives a null path, not an out-of-range access.
        return sandbox.filesContaining(text).value(0);
    }

    const Sandbox sandbox;
    const QJsonObject record = {{"name", "Zoë"}, {"id", 7}};
};

TEST_F(StoresTest, ARecordIsReadByItsStoreKeyAndType)
{
    LocalStore("a").write("user", "User", record);
    // An empty record still counts as one: it reads back below, while a removed one does not.
    LocalStore("a").write("game", "Game", {});
    EXPECT_EQ(LocalStore("a").read("user", "User"), record);
    EXPECT_FALSE(LocalStore("a").read("user", "Game"));
    EXPECT_FALSE(LocalStore("b").read("user", "User"));

    LocalStore("a").remove("user");
    EXPECT_FALSE(LocalStore("a").read("user", "User"));
    EXPECT_TRUE(LocalStore("a").read("game", "Game"));
}

TEST_F(StoresTest, ADamagedStoreReadsAsEmptyAndCanBeWrittenAgain)
{
    LocalStore store("a");
    for (const char* damage : {"", R"({"user":{"type":"User","rec)", "[1]", R"({"user":{"type":"User"}})"}) {
        // Each pass writes over the damage of the pass before, and so puts back the name by which
        // fileWith finds the file.
        store.write("user", "User", record);
        ASSERT_EQ(store.read("user", "User"), record);
        Files::write(fileWith("Zoë"), damage);
        EXPECT_FALSE(store.read("user", "User")) << damage;
    }
}

TEST_F(StoresTest, OnlyTheOwnerCanReadThem)
{
    LocalStore("a").write("user", "User", record);
    ListStore("b").append("entry");
    for (const QString& path : {fileWith("Zoë"), fileWith("entry")})
        EXPECT_EQ(QFile::permissions(path),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST_F(StoresTest, AStoreIsWholeAtEveryMomentOfAWriteAndAfterAKill)
{
    QProcess writer;
    writer.start(testProgram("store_writer"));
    ASSERT_TRUE(writer.waitForReadyRead());
    while (writer.bytesAvailable() < 30 && writer.state() == QProcess::Running) {
        ASSERT_TRUE(LocalStore("busy").read("key", "Type"));
        // No event loop runs here, so this call is what takes in the writer's output; without it
        // bytesAvailable would not grow.
        writer.waitForReadyRead(0);
    }
    writer.kill();
    writer.waitForFinished();
    EXPECT_TRUE(LocalStore("busy").read("key", "Type"));
}

TEST_F(StoresTest, AListKeepsItsOrderAndLosesOnlyATornEntry)
{
    ListStore list("log");
    for (const char* entry : {"first", "two\r\nlines \"é\"", "", "torn"})
        list.append(entry);
    // The path must be found before the cut, which leaves "torn" incomplete. The next append must
    // not run into that remainder.
    const QString path = fileWith("torn");
    QFile::resize(path, QFile(path).size() - 3);
    list.append("last");
    EXPECT_EQ(ListStore("log").entries(), QStringList({"first", "two\r\nlines \"é\"", "", "last"}));

    list.removeFirst(2);
    EXPECT_EQ(list.entries(), QStringList({"", "last"}));
    // Asking for more than the two entries left empties the list.
    list.removeFirst(5);
    EXPECT_TRUE(list.entries().isEmpty());
    list.append("again");
    list.clear();
    EXPECT_TRUE(sandbox.filesContaining("again").isEmpty());
}

} // namespace
} // namespace velmora
