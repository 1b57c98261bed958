/*
 * Builds the frame and the header strip, then fills a page with either the rows or the empty
 * message. makeRow is called for each index in ascending order before buildList returns, so it may
 * refer to the caller's locals.
 */
#include "screens/game/BasePlayList.h"

#include "screens/game/PlayPage.h"
#include "ui/HeaderMenu.h"

namespace velmora {

namespace {

constexpr int EMPTY_MESSAGE_HEIGHT = 200;

} // namespace

BasePlayList::BasePlayList(const QString& eventPrefix)
    : SectionScreen(eventPrefix + "_back", eventPrefix + "_logout")
{}

void BasePlayList::buildList(std::unique_ptr<HeaderMenu> strip, const List& list)
{
    buildFrame({.title = "PLAY", .drawerButton = false});
    addHeaderMenu(std::move(strip));
    auto& page = view().add<PlayPage>(body().adjusted(0, 0, 0, -notchOffset()),
                                      PlayPage::Heading{.title = list.title, .info = list.info});
    if (list.rowCount == 0) {
        page.appendText(PlayPage::MARGIN + PlayPage::GAP, EMPTY_MESSAGE_HEIGHT, list.emptyMessage,
                        textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, 0x000000));
        return;
    }
    // The first row is set off by MARGIN and later ones by GAP, so three rows use MARGIN, GAP,
    // GAP.
    for (std::size_t index = 0; index < list.rowCount; ++index)
        page.append(index == 0 ? PlayPage::MARGIN : PlayPage::GAP, list.makeRow(index, page.columnWidth()));
    page.appendEndSpacer();
}

} // namespace velmora
