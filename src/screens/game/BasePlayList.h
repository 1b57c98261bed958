#pragma once

#include "screens/SectionScreen.h"

namespace velmora {

/// Base of the history and credits screens: a list of what the hub loaded last, and a way back to that hub.
class BasePlayList : public SectionScreen
{
protected:
    struct List {
        QString title;
        QString info;
        /// Shown in place of the rows if there are none.
        QString emptyMessage;
        std::size_t rowCount = 0;
        std::function<std::unique_ptr<DisplayObject>(std::size_t index, double width)> makeRow;
    };

    /// The screen's own navigator events are `eventPrefix` followed by "_back" and "_logout".
    explicit BasePlayList(const QString& eventPrefix);

    void buildList(std::unique_ptr<HeaderMenu> strip, const List& list);
};

} // namespace velmora
