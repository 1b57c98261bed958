#pragma once

#include "platform/display/Image.h"

namespace velmora {

/// The tick or the cross that greets an answer. Its position is its centre, and it takes no touches.
class VerdictMark : public Image
{
public:
    explicit VerdictMark(Texture picture);

    /// Grows and fades away, from the start even if it is still doing so.
    void flash();
};

} // namespace velmora
