#pragma once

#include "platform/display/DisplayObject.h"

namespace velmora {

class ScrollContainer;

/// A wheel of one-line rows. The row in the band across its middle is the selected one; a tap on another
/// row brings that one there.
class SpinnerList : public DisplayObject
{
public:
    SpinnerList(double width, double height);

    void setRows(const QStringList& labels);

    void setSelectedIndex(int index);
    /// -1 without rows.
    [[nodiscard]] int selectedIndex() const;

private:
    [[nodiscard]] double bandTop() const;

    double m_rowHeight;
    int m_rowCount = 0;
    ScrollContainer* m_wheel;
};

} // namespace velmora
