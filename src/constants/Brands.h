#pragma once

#include "constants/BrandID.h"

#include <QRgb>

#include <array>

namespace velmora {

/// How a brand looks before its configuration is known. The pictures are frames of the sprite sheet.
struct BrandLook {
    enum Fit { FIT_WIDTH, FIT_HEIGHT };

    int id;
    const char* badge;
    const char* strapLine;
    Fit fitTo;       ///< Which side of the badge fills its place in the brand's row.
    int iconPadding; ///< Around the badge, in design units.
    QRgb hLineColour;
};

/// In the order in which the user is offered them.
inline constexpr auto BRANDS = std::to_array<BrandLook>({
    {BrandID::TAVI, "taviBadge0000", "taviStrapline0000", BrandLook::FIT_HEIGHT, 30, 0x8C1933},
    {BrandID::DALTOR, "daltorBadge0000", "daltorStrapline0000", BrandLook::FIT_WIDTH, 40, 0x0E0D0D},
    {BrandID::MARLO, "marloBadge0000", "marloStrapline0000", BrandLook::FIT_HEIGHT, 30, 0x838383},
    {BrandID::BRENMOR, "brenmorBadge0000", "brenmorStrapline0000", BrandLook::FIT_HEIGHT, 30, 0xD22824},
    {BrandID::MARLO_PROFESSIONAL, "marloProBadge0000", "marloProStrapline0000", BrandLook::FIT_HEIGHT, 30,
     0x580E0E},
});

} // namespace velmora
