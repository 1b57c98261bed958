/*
 * Flattens a control into one image at the place its content occupied.
 */
#include "ui/RenderSprite.h"

#include "platform/display/Canvas.h"
#include "platform/display/Image.h"

namespace velmora {

RenderSprite::RenderSprite(std::unique_ptr<DisplayObject> content)
    : m_content(std::move(content))
{
    // Rounds outwards to whole pixels, so content from 0.5 to 10.2 gets 0 to 11 and no edge is
    // lost.
    const QRectF area = m_content->bounds().toAlignedRect();
    addAt<Image>(area.x(), area.y(), Texture(flatten(*m_content, area)));
    setSize({area.right(), area.bottom()});
}

} // namespace velmora
