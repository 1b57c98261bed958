/*
 * Checks which state outlasts a run, what signing out removes and how the stored records are kept
 * apart. The tests put values in through the controllers or straight into the store, call
 * restart() to stand for a new run, and load again. A user is spread over two places: the token
 * goes to the protected storage, the other fields to a stored record.
 */
#include "platform/storage/LocalStore.h"
#include "state/RequestLog.h"
#include "support/Json.h"
#include "support/StateFixture.h"

namespace velmora {
namespace {

using testing::IsEmpty;

class StoredState : public StateFixture
{
protected:
    StoredState()
    {
        // Gives the ids the distinct values -1, -2 and so on, so that comparing whole users shows
        // one that is lost or swapped in storage.
        for (int value = -1; const ViewedID& viewed : VIEWED_IDS)
            user.*viewed.member = value--;
    }

    void signIn()
    {
        app().setUser(user);
        app().saveUser(user);
    }

    UserVO user{17,     "secret-token", "Zoë", "Lee", "z@b.c", 4, "S1", {{"region", "north"}},
                {6, 2}, "Seller",       true,  3,     "Sales"};
};

TEST_F(StoredState, TheUserOutlastsTheRunWithTheTokenOnlyInProtectedStorage)
{
    EXPECT_FALSE(app().loadUser());
    signIn();
    restart();

    EXPECT_EQ(app().loadUser(), user);
    EXPECT_EQ(keyring.secret, "secret-token");
    EXPECT_THAT(sandbox.filesContaining("secret-token"), IsEmpty());
}

TEST_F(StoredState, SigningOutDropsTheTokenAndTheLogAndNothingElse)
{
    signIn();
    RequestLog::add("entry");
    game().saveCurrentGameResultSlotMachine(GameResultSlotMachineVO{{.gamePlayID = 5}});
    app().logoutUser();

    user.token.clear();
    EXPECT_EQ(app().getUser(), user);
    EXPECT_EQ(app().loadUser(), user);
    EXPECT_EQ(keyring.secret, "");
    EXPECT_THAT(RequestLog::entries(), IsEmpty());
    EXPECT_TRUE(game().loadCurrentGameResultSlotMachine());
}

TEST_F(StoredState, SigningOutHoldsEvenIfTheKeyringNeverHeardOfIt)
{
    // Signing out must work with the user in memory and also, after a restart, with just the
    // stored record.
    for (const bool userIsHeld : {true, false}) {
        signIn();
        EXPECT_EQ(app().loadUser()->token, user.token);
        if (!userIsHeld)
            restart();
        app().logoutUser();
        restart();
        // Puts the token back as if the keyring had kept it. The load must still give none, so the
        // sign-out has to be noted outside the keyring; the next round's signIn() must lift that
        // again.
        keyring.secret = user.token;

        EXPECT_EQ(app().loadUser()->token, "");
        EXPECT_EQ(app().loadUser()->email, user.email);
    }
}

TEST_F(StoredState, SigningOutOnAFreshDeviceStoresNobody)
{
    // With no user stored, signing out must not leave an empty record behind.
    app().logoutUser();
    EXPECT_FALSE(app().loadUser());
    EXPECT_FALSE(app().isSalesExecutive());
}

TEST_F(StoredState, ATokenInAnOldRecordIsReadAndMovesOutAtTheNextSave)
{
    LocalStore("shared_object_user").write("user", "UserVO", jsonObject("{'id': 3, 'token': 'old-token'}"));
    EXPECT_EQ(app().loadUser()->token, "old-token");

    app().saveUser(*app().loadUser());
    EXPECT_EQ(keyring.secret, "old-token");
    EXPECT_THAT(sandbox.filesContaining("old-token"), IsEmpty());
}

TEST_F(StoredState, ARecordOfAnotherTypeLoadsAsNone)
{
    LocalStore store("shared_object_user");
    store.write("user", "MessageReadVO", jsonObject("{'id': 3}"));
    // The type name written beside the record is not the one that the loader expects, so the
    // result must be none and not a half-filled object.
    store.write("currentGameResultLaneSwitch", "GameResultSlotMachineVO", jsonObject("{'gamePlayID': 3}"));
    EXPECT_FALSE(app().loadUser());
    EXPECT_FALSE(game().loadCurrentGameResultLaneSwitch());
}

TEST_F(StoredState, EachRecordHasItsOwnPlace)
{
    const GameResultLaneSwitchVO drive{{1, true, 2, 3, 4}, 5};
    const GameResultSlotMachineVO spin{{6, false, 7, 8, 9}};
    const ModuleResultVO quiz{
        1, 2, {{3, "Q", {"a", "b", "c", "d"}, {false, true}, true, true, 1, "b", "q.jpg"}}};
    const MessageReadVO read{{3, 1, 2}};
    game().saveCurrentGameResultLaneSwitch(drive);
    game().saveCurrentGameResultSlotMachine(spin);
    app().saveCurrentModuleResult(quiz);
    app().saveMessagesRead(read);
    restart();

    EXPECT_FALSE(app().loadUser());
    EXPECT_EQ(game().loadCurrentGameResultLaneSwitch(), drive);
    EXPECT_EQ(app().loadCurrentModuleResult(), quiz);

    // Saving nullopt removes that one record; the slot machine result and the read messages must
    // stay.
    game().saveCurrentGameResultLaneSwitch(std::nullopt);
    app().saveCurrentModuleResult(std::nullopt);
    EXPECT_FALSE(game().loadCurrentGameResultLaneSwitch());
    EXPECT_FALSE(app().loadCurrentModuleResult());
    EXPECT_EQ(game().loadCurrentGameResultSlotMachine(), spin);
    EXPECT_EQ(app().loadMessagesRead(), read);
}

TEST_F(StoredState, ALogEntryIsALineWithTheLocalTime)
{
    // An entry starts with a line break, and the log adds the closing bracket. The offset is in
    // seconds: 3600 reads GMT+0100, and -12600, three and a half hours back, reads GMT-0330.
    RequestLog::add("one[", QDateTime({2020, 1, 7}, {9, 5, 3}, Qt::OffsetFromUTC, 3600));
    RequestLog::add("two[", QDateTime({2021, 12, 25}, {23, 0, 0}, Qt::OffsetFromUTC, -12600));
    EXPECT_EQ(RequestLog::entries().join(""),
              "\r\nTue Jan 7 09:05:03 GMT+0100 2020|one[]\r\nSat Dec 25 23:00:00 GMT-0330 2021|two[]");
}

} // namespace
} // namespace velmora
