#pragma once

#include "platform/display/Quad.h"

namespace velmora {

/// The white band with the firm's logo that heads the screens before Home. It reaches up over the notch.
class LogoHeader : public Quad
{
public:
    LogoHeader();
};

} // namespace velmora
