#pragma once

#include "events/NavigationEvent.h"
#include "platform/display/DisplayObject.h"

#include <map>

namespace velmora {

class BaseScreen;
class ScreenNavigator;

/// The root of the app's drawing. It owns every screen, the navigator and the drawers, and on each change
/// releases the screen left and builds the screen entered. Making it raises `APP_INITIALISED`.
class Navigation : public DisplayObject
{
public:
    Navigation();
    ~Navigation() override;

private:
    void registerScreens();
    void screenChanged();
    void clearGameScreens(const NavigationEvent::Data& games);
    void addContextLossButton();

    std::map<QString, std::unique_ptr<BaseScreen>> m_screens;
    ScreenNavigator* m_screenNavigator = nullptr;
    QString m_currentScreen;
    Lifetime m_untilPruned;
};

} // namespace velmora
