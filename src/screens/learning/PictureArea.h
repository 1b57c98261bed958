#pragma once

#include "platform/display/Quad.h"

namespace velmora {

/// A light grey block over which an uploaded picture appears once it has arrived: as high as the block,
/// centred and uncropped.
class PictureArea : public Quad
{
public:
    /// `path` leads from the admin site's root.
    PictureArea(int width, int height, const QString& path);
};

} // namespace velmora
