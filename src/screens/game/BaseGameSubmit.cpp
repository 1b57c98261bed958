/*
 * Uploads the current result on entry. With nothing to send it raises the same "_tryagain" event
 * as after a success, while a failure leads to "_home".
 */
#include "screens/game/BaseGameSubmit.h"

#include "services/GameApiService.h"

namespace velmora {

BaseGameSubmit::BaseGameSubmit(const QString& eventPrefix)
    : BaseScreen(eventPrefix + "_logout")
    , m_eventPrefix(eventPrefix)
{}

void BaseGameSubmit::build()
{
    const std::optional<GameResultVO> result = getGameResults();
    if (!result) {
        tryAgain();
        return;
    }
    // The sender reads the local result by reference, so it must run before build returns. The
    // acceptance callback may come later and holds its own copy of the id.
    request<GameApiService>([&](GameApiService& client) { submitGameResult(client, *result); },
                            [this](const ApiEvent&) { tryAgain(); },
                            [this, id = result->gamePlayID](const ApiEvent&) { accepted(id); });
}

void BaseGameSubmit::accepted(int gamePlayID) const
{
    // A late answer must not take a newer play with it.
    if (const std::optional<GameResultVO> stored = storedResult(); stored && stored->gamePlayID == gamePlayID)
        clearGameResult();
}

} // namespace velmora
