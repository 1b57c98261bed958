#pragma once

#include "ui/RenderSprite.h"
#include "vos/AppConfigVO.h"

#include <span>

namespace velmora {

/// The slot machine's prizes, each a picture with a text beside it. A missing picture leaves its place empty.
class ItemList : public RenderSprite
{
public:
    ItemList(double width, std::span<const PrizeItem> prizes);
};

} // namespace velmora
