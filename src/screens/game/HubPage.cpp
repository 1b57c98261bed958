/*
 * Stacks the fixed parts of a hub in the constructor, from the banner down to the buttons and, if
 * the game has one, the head of the leaderboard. The figures come later, when populateDashboard
 * fills the tiles and populateLeaderboard appends the rows. Since rows go to the end of the page,
 * the leaderboard must remain the last section, or they would not land under its header.
 */
#include "screens/game/HubPage.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "screens/game/HighScoreItem.h"
#include "screens/game/ItemList.h"
#include "screens/game/PlayCreditLabelValueItem.h"
#include "ui/QuadButton.h"

namespace velmora {

namespace {

constexpr int HEADING_HEIGHT = 60;
constexpr int TILE_HEIGHT = 250;
constexpr double NARROW_TILE_SHARE = 0.3;
constexpr QRgb EARNED_COLOUR = 0x4E4A59;
constexpr int BUTTON_HEIGHT = 150;
constexpr int COLUMN_HEADER_HEIGHT = 100;
constexpr int ROW_GAP = 40;
constexpr QLatin1String WAITING_LABEL{"PLEASE WAIT..."};

TextFormat regular(QRgb colour, Qt::Alignment align = Qt::AlignCenter)
{
    return textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, colour, align);
}

} // namespace

HubPage::HubPage(const QRectF& area, const Content& hub, const Actions& actions)
    : PlayPage(area, {hub.gameTitle, hub.info, hub.infoHeight, ALIGN_LEFT})
{
    addBanner(hub.bannerSource);
    if (!hub.prizes.empty())
        append<ItemList>(GAP, width(), hub.prizes);
    addHeading(hub.creditsHeading);
    addCreditTiles();
    addButtons(hub.playBtnLabel, actions);
    // With a leaderboard the end spacer has to wait, as populateLeaderboard adds it after the last
    // row.
    if (hub.hasLeaderboard) {
        addHeading("LEADERBOARD");
        addLeaderboardHeader();
    } else {
        appendEndSpacer();
    }
}

void HubPage::populateDashboard(const CreditCounts& counts)
{
    m_earned->setValue(counts.earned);
    m_played->setValue(counts.used);
    m_remaining->setValue(counts.remaining);
}

// Meant for one call per page: it only appends, so a second call would list the scores again below
// the first.
void HubPage::populateLeaderboard(const std::vector<HighScore>& scores)
{
    // std::exchange returns the old value, so the first row gets GAP below the header and the
    // later ones ROW_GAP.
    int gap = GAP;
    for (const HighScore& score : scores)
        append<HighScoreItem>(std::exchange(gap, ROW_GAP), columnWidth(), score);
    appendEndSpacer(ROW_GAP);
}

void HubPage::addBanner(const QString& frame)
{
    // Scaled before it is appended, so that the page receives the banner at its final size.
    auto banner = std::make_unique<Image>(spriteFrame(frame));
    banner->scaleToWidth(width());
    append(GAP, std::move(banner));
}

void HubPage::addHeading(const QString& text)
{
    appendText(
        MARGIN, HEADING_HEIGHT, text,
        textFormat(Font::Bold, Config::DEFAULT_FONT_SMALL, appConfig().generalMainColour, ALIGN_TOP_LEFT));
}

void HubPage::addCreditTiles()
{
    auto& row = append<DisplayObject>(GAP, columnWidth(), px(TILE_HEIGHT));
    const auto addTile = [&](double left, double tileWidth, QRgb colour, const QString& label) {
        return &row.addAt<PlayCreditLabelValueItem>(left, 0, tileWidth, row.height(),
                                                    Config::DEFAULT_MEDIUM_GREY, colour, label);
    };
    // The last tile takes what rounding leaves. In a row of 1005 pixels with gaps of 20, narrow is
    // 289 and pitch 309, so the third tile starts at 618 and is 387 wide.
    const double narrow = std::floor((row.width() - 2 * px(GAP)) * NARROW_TILE_SHARE);
    const double pitch = narrow + px(GAP);
    m_earned = addTile(0, narrow, EARNED_COLOUR, "EARNED");
    m_played = addTile(pitch, narrow, appConfig().generalMainColour, "PLAYED");
    m_remaining = addTile(2 * pitch, row.width() - 2 * pitch, Config::DEFAULT_DARK_GREEN, "REMAINING");
}

void HubPage::addButtons(const QString& playBtnLabel, const Actions& actions)
{
    // Kept so that the button can get its own label back after a wait.
    m_playLabel = playBtnLabel;
    m_play = &append<QuadButton>(MARGIN, columnWidth(), px(BUTTON_HEIGHT), appConfig().generalMainColour,
                                 regular(Config::DEFAULT_WHITE), playBtnLabel, actions.play);
    for (const auto& [label, action] :
         {std::pair("Play History", actions.history), {"Credits", actions.credits}})
        append<QuadButton>(GAP, columnWidth(), px(BUTTON_HEIGHT), Config::DEFAULT_WHITE, regular(0x000000),
                           label, action, true);
}

void HubPage::showPlayWaiting(Lifetime& wait)
{
    m_play->updateLabel(WAITING_LABEL);
    // The label returns however the wait ends, by the launch, a touch or the back key. The guard
    // ties the callback to this page, because the wait belongs to the caller and may outlast the
    // button.
    wait.onEnd(lifetime().guard([this] { m_play->updateLabel(m_playLabel); }));
}

void HubPage::addLeaderboardHeader()
{
    const QRgb colour = appConfig().generalMainColour;
    // The score rows use the same Columns with the same width, which keeps the headings in line
    // with the values below them.
    const HighScoreItem::Columns columns(columnWidth());
    const int height = px(COLUMN_HEADER_HEIGHT);

    auto& header = append<DisplayObject>(GAP, columnWidth(), height);
    header.add<TextField>(columns.position, height, "#", regular(colour, ALIGN_LEFT));
    header.addAt<TextField>(columns.position, 0, columns.name, height, "Name/Dealer",
                            regular(colour, ALIGN_LEFT));
    header.addAt<TextField>(columns.position + columns.name, 0, columns.points, height, "Score",
                            regular(colour, ALIGN_RIGHT));
    header.addAt<Quad>(0, height, header.width(), px(Config::DEFAULT_UNDERLINE_WEIGHT), colour);
}

} // namespace velmora
