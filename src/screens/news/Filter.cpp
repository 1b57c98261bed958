/*
 * Shows the chosen month in a bar and opens a chooser when it is tapped: a list on the stage for
 * the desktop, the native picker elsewhere. Both choosers take their rows from m_labels and end in
 * confirm(), which remembers the position and passes it to the callback. The label in the bar
 * changes only through updateCurrentFilter(), so the owner has to call that itself.
 */
#include "screens/news/Filter.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/kit/SpinnerList.h"
#include "platform/text/TextField.h"
#include "state/AppController.h"
#include "ui/Design.h"
#include "ui/QuadButton.h"
#include "ui/RenderSprite.h"

namespace velmora {

namespace {

constexpr int BAR_HEIGHT = 75;
constexpr int CAPTION_WIDTH = 400;
constexpr int ARROW_HEIGHT = 30;
constexpr int ARROW_ROOM = 60;

constexpr int LIST_WIDTH = 500;
constexpr int LIST_HEIGHT = 300;
constexpr int SELECT_WIDTH = 300;
constexpr int SELECT_HEIGHT = 100;
constexpr QRgb SELECT_COLOUR = 0x00FF00;

TextFormat blackText(Qt::Alignment align)
{
    return textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, 0x000000, align);
}

std::unique_ptr<DisplayObject> drawBar(const QRectF& showingBox)
{
    const QRgb colour = appConfig().generalMainColour;
    // The bar runs from 0 to the box's right edge, so the caption gets the space left of the box.
    auto bar = std::make_unique<Quad>(showingBox.right(), showingBox.height(), Config::DEFAULT_WHITE);
    bar->add<TextField>(showingBox.left(), bar->height(), "FILTER BY MONTH:", blackText(ALIGN_TOP_LEFT));

    auto& arrow = bar->add<Image>(spriteFrame("arrowDown0000"), colour).scaleToHeight(px(ARROW_HEIGHT));
    arrow.setX(bar->width() - arrow.width());

    const int weight = px(Config::DEFAULT_THICK_LINE);
    // The line runs under the month only, not under the caption.
    bar->addAt<Quad>(showingBox.left(), bar->height() - weight, showingBox.width(), weight, colour);
    return bar;
}

} // namespace

Filter::Filter(std::function<void(int)> callback)
    : DisplayObject(stageWidth() - 2 * px(Config::DEFAULT_PADDING), px(BAR_HEIGHT))
    , m_callback(std::move(callback))
{
    // Everything right of the caption: on a bar 1000 wide with a caption of 400, the box starts at
    // 400 and is 600 wide.
    const QRectF showingBox = boundingRect().adjusted(px(CAPTION_WIDTH), 0, 0, 0);
    add<RenderSprite>(drawBar(showingBox));

    // A label that is too long stays on its line and is cut off before the arrow.
    m_showingLabel = &addAt<Mask>(showingBox.left(), 0, showingBox.width() - px(ARROW_ROOM), height())
                          .add<TextField>(stageWidth(), height(), QString(), blackText(ALIGN_TOP_LEFT));

    // Covers the month and the arrow, so a tap on the caption opens nothing.
    auto& hotspot = addAt<Hotspot>(showingBox.left(), 0, showingBox.width(), height());
    hotspot.setObjectName("monthFilter");
    onTap(hotspot, tapRule(*this), [this] { openChooser(); });

    if (AppController::getInstance().getDevice() == AppController::DESKTOP)
        buildDesktopChooser();
}

void Filter::setData(const std::vector<FilterDataVO>& entries)
{
    m_labels.clear();
    for (const FilterDataVO& entry : entries)
        m_labels.append(entry.label);
    // The list exists on the desktop only; the native picker is given the labels each time it
    // opens.
    if (m_desktopMonthList)
        m_desktopMonthList->setRows(m_labels);
}

void Filter::updateCurrentFilter(const QString& label)
{
    m_showingLabel->setText("SHOWING " + label.toUpper());
}

void Filter::buildDesktopChooser()
{
    // The filter owns the chooser, but it is shown on the stage itself, over every screen and drawer.
    m_desktopChooser = &add<DisplayObject>();
    m_desktopChooser->setVisible(false);
    m_desktopChooser->setParentItem(&Stage::current().content());
    // Takes the chooser off the stage when the filter's lifetime ends, so it isn't left there
    // without its owner.
    lifetime().onEnd([chooser = m_desktopChooser] { chooser->setParentItem(nullptr); });

    // A thin line could scale down to 0, so the edge is at least 1. The grey quad is larger than
    // the list by that much and shows as a border at its right and bottom.
    const int edge = std::max(1, px(Config::DEFAULT_THIN_LINE));
    m_desktopChooser->add<Quad>(px(LIST_WIDTH) + edge, px(LIST_HEIGHT) + edge, Config::DEFAULT_MEDIUM_GREY);
    m_desktopMonthList = &m_desktopChooser->add<SpinnerList>(px(LIST_WIDTH), px(LIST_HEIGHT));
    m_desktopChooser->addAt<QuadButton>(0, px(LIST_HEIGHT), px(SELECT_WIDTH), px(SELECT_HEIGHT),
                                        SELECT_COLOUR, blackText(Qt::AlignCenter), "select", [this] {
                                            // Hidden before confirm(), so the chooser is already
                                            // gone when the callback runs.
                                            m_desktopChooser->setVisible(false);
                                            confirm(m_desktopMonthList->selectedIndex());
                                        });
}

void Filter::openChooser()
{
    if (m_labels.isEmpty())
        return;
    if (!m_desktopChooser) {
        // The picker may answer late; the guard ties the callback to the filter's lifetime.
        m_nativePicker.show("Select a month to view", "Cancel", "Done", m_labels, m_selectedMonthIndex,
                            lifetime().guard([this](int row) { confirm(row); }));
    } else if (!m_desktopChooser->isVisible()) {
        // The list opens at the last confirmed month. A tap while it is already open is ignored,
        // which keeps the row the user has scrolled to.
        m_desktopMonthList->setSelectedIndex(m_selectedMonthIndex);
        m_desktopChooser->setVisible(true);
    }
}

void Filter::confirm(int position)
{
    // Stored before the callback runs, so a chooser opened from there on starts at the new month.
    m_selectedMonthIndex = position;
    m_callback(position);
}

} // namespace velmora
