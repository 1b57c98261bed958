#pragma once

#include "platform/display/DisplayObject.h"

namespace velmora {

/// A composed control drawn once into a single picture, which survives a lost context. Parts that change
/// belong on top of it, not inside.
class RenderSprite : public DisplayObject
{
public:
    explicit RenderSprite(std::unique_ptr<DisplayObject> content);

    /// What was drawn. It is not on the display, and changing it leaves the picture as it is.
    [[nodiscard]] const DisplayObject& content() const { return *m_content; }

private:
    std::unique_ptr<DisplayObject> m_content;
};

} // namespace velmora
