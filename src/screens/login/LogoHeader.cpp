/*
 * Builds the band with no height and sets it last, because it depends on the scaled logo: notch,
 * margin, logo and margin again, from top to bottom.
 */
#include "screens/login/LogoHeader.h"

#include "platform/display/Image.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int MARGIN = 60;
constexpr double LOGO_SHARE = 0.8;

} // namespace

LogoHeader::LogoHeader()
    : Quad(stageWidth(), 0, Config::DEFAULT_WHITE)
{
    auto& logo = add<Image>(spriteFrame("qelLogo0000")).scaleToWidth(int(width() * LOGO_SHARE));
    logo.centreIn({0, double(notchOffset() + px(MARGIN)), width(), logo.height()});
    setHeight(logo.bottomEdge() + px(MARGIN));
}

} // namespace velmora
