#pragma once

#include "platform/display/DisplayObject.h"
#include "vos/NewsVO.h"

namespace velmora {

/// A story in the list, as wide as the stage: its picture with the category's badge, its title and its date.
class NewsRow : public DisplayObject
{
public:
    NewsRow(const NewsVO& story, std::function<void(int storyID)> tapped);

    /// The height that the story's row will have, without building it.
    [[nodiscard]] static double heightFor(const NewsVO& story);
};

} // namespace velmora
