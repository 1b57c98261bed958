/*
 * Lists the stored game statements through buildList, one row for each, in the order in which the
 * controller returns them. No statements at all count as an empty list.
 */
#include "screens/game/BasePlayHistory.h"

#include "screens/game/RecordRows.h"
#include "state/GameController.h"
#include "ui/Design.h"
#include "ui/HeaderMenus.h"

namespace velmora {

// The member pointer is only stored here. build applies it to appConfig(), so the text is the one
// in force when the screen is built.
BasePlayHistory::BasePlayHistory(const QString& eventPrefix, QString gameTitle, QString AppConfigVO::*info)
    : BasePlayList(eventPrefix)
    , m_gameTitle(std::move(gameTitle))
    , m_info(info)
{}

void BasePlayHistory::build()
{
    const auto statements =
        GameController::getInstance().getGameStatements().value_or(std::vector<StatementVO>());
    // buildList calls this only when there are rows, so front() has a record to look at.
    const auto makeRow = [&](std::size_t index, double width) -> std::unique_ptr<DisplayObject> {
        // The first record decides the form of all rows.
        if (statements.front().prizes)
            return std::make_unique<PlayStatementItemNPS>(width, statements[index]);
        return std::make_unique<PlayStatementItem>(width, statements[index]);
    };
    buildList(std::make_unique<PlayHistoryHeaderMenu>([this] { homeBtnTriggered(); }, m_gameTitle),
              {.title = m_gameTitle.toUpper() + " HISTORY",
               .info = appConfig().*m_info,
               .emptyMessage = "You have not played any games.",
               .rowCount = statements.size(),
               .makeRow = makeRow});
}

} // namespace velmora
