#pragma once

#include "platform/display/Quad.h"
#include "platform/text/TextFormat.h"

namespace velmora {

/// Base of the strips that lie directly under the title bar: as wide as the stage, in the brand's header
/// colours. Their items fire as soon as a touch begins on them.
class HeaderMenu : public Quad
{
public:
    /// In design units.
    static constexpr int HEIGHT = 150;

protected:
    HeaderMenu();

    [[nodiscard]] static TextFormat itemFormat(bool lit, Qt::Alignment align = Qt::AlignCenter);
};

/// Tabs side by side, one of them lit.
class TabStrip : public HeaderMenu
{
public:
    struct Tab {
        QString label;
        Callback callback;
    };

    enum class Widths {
        /// Every label gets the same margin on both sides.
        Measured,
        Equal,
    };

    /// `buttonSelected` counts from 0 at the left; any other value lights no tab.
    TabStrip(const std::vector<Tab>& tabs, int buttonSelected, Widths widths = Widths::Measured);

private:
    [[nodiscard]] static std::vector<int> measuredWidths(const std::vector<Tab>& tabs);
};

/// A back label, and after it the screen's title.
class BackStrip : public HeaderMenu
{
public:
    enum Item { BACK };

    struct Style {
        /// The face in which the back label is measured; it is always drawn in the regular one.
        Font measuredIn = Font::Regular;
        Qt::Alignment backAlign = Qt::AlignLeft | Qt::AlignVCenter;
        bool shortensTitle = false;
    };

    BackStrip(Callback backCallback, const QString& backName, const QString& title, const Style& style);

    /// `title` if it fits `width`, or else as much of it as does with "...", and at least four characters
    /// less.
    [[nodiscard]] static QString cropCopy(const QString& title, int width, const TextFormat& format);
};

} // namespace velmora
