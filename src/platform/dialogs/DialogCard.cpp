/*
 * Builds a modal as large as the stage: a dimming sheet, and a column that takes the title,
 * message and buttons in the order of the calls. finish() comes last, because the card's rectangle
 * is measured from the filled column. A button and the Enter key end in the same callback, which
 * gets the button's index.
 */
#include "platform/dialogs/DialogCard.h"

#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "platform/kit/Points.h"
#include "platform/kit/PushButton.h"
#include "platform/kit/ScrollContainer.h"
#include "platform/kit/VerticalLayout.h"
#include "platform/text/TextField.h"
#include "platform/text/Theme.h"

namespace velmora {

namespace {

constexpr double PADDING = 20;
constexpr double GAP = 10;
constexpr double RADIUS = 16;
constexpr double TITLE_SIZE = 17;
constexpr double MESSAGE_SIZE = 14.5;
constexpr double BUTTON_HEIGHT = 42;
constexpr double DIMMING = 0.45;

std::unique_ptr<TextField> paragraph(double width, const QString& text, const TextFormat& format)
{
    auto field = std::make_unique<TextField>(width, 0, text, format);
    field->fitHeightToText();
    return field;
}

} // namespace

DialogCard::DialogCard(double cardWidth)
    : Modal(Stage::current().stageSize().width(), Stage::current().stageSize().height())
{
    add<Quad>(width(), height(), 0x000000).setOpacity(DIMMING);
    // The padding lies outside the column: a card of 300 points leaves it 300 - 2 * 20 = 260, and
    // finish() adds the 20 on each side again.
    m_body = &add<VerticalLayout>(points(cardWidth - 2 * PADDING), points(GAP));
}

void DialogCard::addTitle(const QString& title)
{
    if (!title.isEmpty())
        m_body->appendChild(paragraph(m_body->width(), title, {Font::Bold, points(TITLE_SIZE), Theme::INK}));
}

void DialogCard::addMessage(const QString& message)
{
    if (message.isEmpty())
        return;
    auto text = paragraph(m_body->width(), message, {Font::Regular, points(MESSAGE_SIZE), Theme::MUTED_INK});
    // The message may come from a server: however long it is, the buttons must stay on the stage.
    const double tallest = std::floor(height() / 2);
    if (text->height() <= tallest)
        m_body->appendChild(std::move(text));
    else
        m_body->append<ScrollContainer>(m_body->width(), tallest, ScrollContainer::ScrollBar::Always)
            .content()
            .addChild(std::move(text));
}

void DialogCard::addButtons(const QStringList& labels, std::function<void(int)> pressed)
{
    m_pressed = std::move(pressed);
    m_body->appendSpace(points(GAP));
    auto& row = m_body->append<DisplayObject>(m_body->width(), points(BUTTON_HEIGHT));
    // Counting one gap more than is drawn makes the pitches equal. A row 260 wide with gaps of 10
    // and two buttons gives (260 + 10) / 2 = 135, so the buttons are 125 wide at 0 and 135, and
    // the last ends at 260.
    const double pitch = (row.width() + points(GAP)) / double(labels.size());
    for (int index = 0; index < labels.size(); ++index) {
        m_buttons.push_back(&row.addAt<PushButton>(std::round(index * pitch), 0,
                                                   std::floor(pitch - points(GAP)), row.height(),
                                                   labels[index], [this, index] { m_pressed(index); }));
    }
    focusButton(0);
}

void DialogCard::focusButton(int index)
{
    const int count = int(m_buttons.size());
    // Wraps at both ends: with three buttons, -1 becomes 2 and 3 becomes 0. The count is added
    // first because % keeps the sign of a negative index.
    m_focus = count > 0 ? (index + count) % count : 0;
    for (int button = 0; button < count; ++button)
        m_buttons[button]->setProminent(button == m_focus);
}

void DialogCard::finish()
{
    m_body->centreIn(boundingRect());
    const double padding = points(PADDING);
    const QRectF card = m_body->geometry().adjusted(-padding, -padding, padding, padding);
    addAt<RoundedRectangle>(card.x(), card.y(), card.width(), card.height(), points(RADIUS), Theme::SURFACE);
    // The rectangle was added last and would otherwise cover the column.
    m_body->bringToFront();
}

void DialogCard::pressKey(int key)
{
    // Without buttons there is no callback, and Enter too goes to `otherKeyPressed`.
    if (key == Qt::Key_Tab || key == Qt::Key_Right)
        focusButton(m_focus + 1);
    else if (key == Qt::Key_Backtab || key == Qt::Key_Left)
        focusButton(m_focus - 1);
    else if (m_pressed && (key == Qt::Key_Return || key == Qt::Key_Enter))
        m_pressed(m_focus);
    else
        otherKeyPressed.notify(key);
}

} // namespace velmora
