#pragma once

#include "platform/display/Stage.h"

namespace velmora {

class PushButton;
class VerticalLayout;

/// A white card in the middle of the dimmed stage, filled from the top down. Of its buttons the first has
/// the focus; Tab and the arrow keys move it, and Enter presses it.
class DialogCard : public Modal
{
public:
    /// `cardWidth` is in points.
    explicit DialogCard(double cardWidth);

    [[nodiscard]] VerticalLayout& body() { return *m_body; }

    /// An empty text takes no room.
    void addTitle(const QString& title);
    void addMessage(const QString& message);
    void addButtons(const QStringList& labels, std::function<void(int)> pressed);
    void focusButton(int index);

    /// Draws the card around what was added.
    void finish();

    void pressKey(int key) override;

    /// The keys that the buttons have no use for.
    Signal<int> otherKeyPressed;

private:
    VerticalLayout* m_body;
    std::vector<PushButton*> m_buttons;
    std::function<void(int)> m_pressed;
    int m_focus = 0;
};

} // namespace velmora
