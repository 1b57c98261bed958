/*
 * Builds one participant for each demo account and finds them by email, or by user id and token
 * together. The lookups return pointers into the vector, which hold only while it does not grow;
 * nothing here adds to it after the constructor.
 */
#include "standin/Programme.h"

#include <QUuid>

#include <algorithm>
#include <stdexcept>

namespace velmora::standin {

namespace {

/// The same in every run, so that a stored sign-in outlives a restart of the server.
QString firstToken(const Account& account)
{
    // A version 5 UUID is a hash of its namespace and name, so the same email gives the same
    // token.
    return QUuid::createUuidV5(QUuid(), account.email).toString(QUuid::WithoutBraces);
}

} // namespace

Programme::Programme(const QString& assetsFolder, QString rootAddress)
    : content(assetsFolder)
    , root(std::move(rootAddress))
{
    for (const Account* account : accounts::all) {
        participants.push_back({
            .account = *account,
            .token = firstToken(*account),
            .modules = objectsOf(content.course["modules"]),
            .laneSwitch = GameLedger(content.laneSwitch),
            .slotMachine = GameLedger(content.slotMachine),
        });
    }
}

Participant& Programme::participant(const Account& account)
{
    // The match is by email and not by address, so a copy of a demo account finds the same
    // participant.
    Participant* found = findByEmail(account.email);
    if (found == nullptr) {
        throw std::invalid_argument("not a demo account");
    }
    return *found;
}

Participant* Programme::findByEmail(const QString& email)
{
    const auto found = std::ranges::find_if(participants, [&](const Participant& candidate) {
        return candidate.account.email.compare(email, Qt::CaseInsensitive) == 0;
    });
    return found == participants.end() ? nullptr : &*found;
}

Participant* Programme::findByToken(int userId, const QString& token)
{
    const auto found = std::ranges::find_if(participants, [&](const Participant& candidate) {
        return candidate.account.id == userId && candidate.token == token;
    });
    return found == participants.end() ? nullptr : &*found;
}

void Programme::expireTokens()
{
    for (Participant& each : participants) {
        // A random token makes a client's stored sign-in fail its next lookup, while modules and
        // credits stay.
        each.token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    }
}

} // namespace velmora::standin
