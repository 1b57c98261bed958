/*
 * Creates and ends the shared state, signs the user out, and moves records to and from the device.
 * A stored user is split in two: the token goes to `ProtectedStorage`, the rest to a
 * `StoredRecord`, and `loadUser` joins them again. The record's `signedOut` flag decides whether
 * the protected token is looked at.
 */
#include "state/AppController.h"

#include "constants/Config.h"
#include "platform/storage/ProtectedStorage.h"
#include "state/RequestLog.h"
#include "state/StoredRecord.h"

namespace velmora {

namespace {

using namespace Qt::StringLiterals;

constexpr int SALES_EXECUTIVE_ROLE = 3;

constexpr StoredRecord<StoredUser> USER{Config::SHARED_OBJECT_USER, "user"_L1, "UserVO"_L1};
constexpr StoredRecord<ModuleResultVO> MODULE_RESULT{Config::SHARED_OBJECT_USER, "currentModuleResult"_L1,
                                                     "ModuleResultVO"_L1};
constexpr StoredRecord<MessageReadVO> MESSAGES_READ{Config::SHARED_OBJECT_MESSAGES_READ, "messagesRead"_L1,
                                                    "MessageReadVO"_L1};

AppController* instance = nullptr;

} // namespace

AppController& AppController::getInstance()
{
    if (!instance)
        instance = new AppController;
    return *instance;
}

void AppController::destroyInstance()
{
    // The clean-ups of the run may still ask for the instance.
    if (instance)
        instance->m_lifetime.end();
    delete std::exchange(instance, nullptr);
}

bool AppController::isSalesExecutive() const
{
    return m_user && m_user->jobRoleID == SALES_EXECUTIVE_ROLE;
}

void AppController::logoutUser()
{
    // Ended before the log is cleared, so that work bound to this sign-in cannot write into the
    // emptied log.
    m_signedIn.end();
    RequestLog::clear();
    if (m_user)
        m_user->token.clear();

    // Without a user in memory, the stored one is signed out instead. The emptied token makes
    // `saveUser` set `signedOut` and blank the protected token.
    std::optional<UserVO> user = m_user ? m_user : loadUser();
    if (user) {
        user->token.clear();
        saveUser(*user);
    } else {
        ProtectedStorage::current().write({});
    }
}

void AppController::saveUser(const UserVO& user)
{
    USER.save(StoredUser{user, user.token.isEmpty()});
    ProtectedStorage::current().write(user.token);
}

std::optional<UserVO> AppController::loadUser() const
{
    std::optional<StoredUser> user = USER.load();
    // A token that came with the record itself wins. A signed-out record gets none, whatever
    // protected storage still holds.
    if (user && !user->signedOut && user->token.isEmpty())
        user->token = ProtectedStorage::current().read();
    return user;
}

void AppController::saveCurrentModuleResult(const std::optional<ModuleResultVO>& result)
{
    MODULE_RESULT.save(result);
}

std::optional<ModuleResultVO> AppController::loadCurrentModuleResult() const
{
    return MODULE_RESULT.load();
}

void AppController::saveMessagesRead(const MessageReadVO& messagesRead)
{
    MESSAGES_READ.save(messagesRead);
}

std::optional<MessageReadVO> AppController::loadMessagesRead() const
{
    return MESSAGES_READ.load();
}

} // namespace velmora
