#include "ScreenClasses.h"

#include "constants/Screen.h"
#include "screens/ContentOverlay.h"
#include "screens/SubMenu.h"

namespace velmora {

namespace {

template <typename ScreenClass>
std::unique_ptr<BaseScreen> make()
{
    return std::make_unique<ScreenClass>();
}

constexpr struct {
    QLatin1String id;
    std::unique_ptr<BaseScreen> (*make)();
} CLASSES[] = {
    // The drawers
    {Screen::SUB_MENU, make<SubMenu>},
    {Screen::CONTENT_OVERLAY, make<ContentOverlay>},

    // From sign-in to Home

    // Section pages, contact and profile

    // News and campaigns

    // Learning

    // Play hubs

    // The driving game

    // The slot machine
};

} // namespace

std::map<QString, std::unique_ptr<BaseScreen>> makeScreens()
{
    std::map<QString, std::unique_ptr<BaseScreen>> screens;
    for (const auto& screenClass : CLASSES)
        screens[screenClass.id] = screenClass.make();
    return screens;
}

} // namespace velmora
