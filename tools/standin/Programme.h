#pragma once

#include "standin/Account.h"
#include "standin/DemoContent.h"
#include "standin/Game.h"
#include "standin/GameLedger.h"

#include <vector>

namespace velmora::standin {

/// What the server remembers of one account. Progress and credits are shared by its brands.
struct Participant {
    const Account& account;
    QString token;
    QList<QJsonObject> modules; ///< As the course reply lists them.
    GameLedger laneSwitch;
    GameLedger slotMachine;

    [[nodiscard]] GameLedger& ledger(Game game)
    {
        return game == Game::LaneSwitch ? laneSwitch : slotMachine;
    }
};

/// All the state of the staff programme, in memory. The server guards it with a lock.
struct Programme {
    Programme(const QString& assetsFolder, QString rootAddress);

    [[nodiscard]] Participant& participant(const Account& account);
    [[nodiscard]] Participant* findByEmail(const QString& email);
    [[nodiscard]] Participant* findByToken(int userId, const QString& token);

    void expireTokens();

    const DemoContent content;
    const QString root;
    std::vector<Participant> participants;

    /// The build check names no user, so it is answered for the account that called last.
    const Account* lastCaller = nullptr;
};

} // namespace velmora::standin
