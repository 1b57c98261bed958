#pragma once

#include "ui/RenderSprite.h"

namespace velmora {

/// A white panel whose top right corner is rounded far more than the other three.
class LoginShape : public RenderSprite
{
public:
    LoginShape(int width, int height);
};

} // namespace velmora
