/*
 * Shows the stored credit statement as one row per credit and leaves the layout to buildList.
 * Nothing is requested here, and a missing statement is treated like an empty one.
 */
#include "screens/game/BasePlayCredits.h"

#include "screens/game/RecordRows.h"
#include "state/GameController.h"
#include "ui/HeaderMenus.h"

namespace velmora {

BasePlayCredits::BasePlayCredits(const QString& eventPrefix, QString gameTitle)
    : BasePlayList(eventPrefix)
    , m_gameTitle(std::move(gameTitle))
{}

void BasePlayCredits::build()
{
    const auto credits =
        GameController::getInstance().getGameCreditStatement().value_or(std::vector<CreditVO>());
    // Capturing locals by reference works because buildList calls this before it returns and does
    // not keep it.
    const auto makeRow = [&](std::size_t index, double width) {
        return std::make_unique<PlayCreditItem>(width, credits[index]);
    };
    buildList(std::make_unique<PlayCreditsHeaderMenu>([this] { homeBtnTriggered(); }, m_gameTitle),
              {.title = m_gameTitle.toUpper() + " CREDITS",
               .info = QString("Remaining Credits: %1").arg(credits.size()),
               .emptyMessage = "You have no credits remaining.",
               .rowCount = credits.size(),
               .makeRow = makeRow});
}

} // namespace velmora
