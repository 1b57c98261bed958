/*
 * Chains delayed calls until one finds the right drawer closed; the first look comes after half a
 * second, even if the drawer is closed already.
 */
#include "screens/DrawerPoll.h"

#include "platform/core/FrameClock.h"
#include "platform/kit/Drawers.h"
#include "state/AppController.h"

namespace velmora {

void whenRightDrawerHasClosed(Lifetime& owner, Callback closed)
{
    constexpr double POLL_SECONDS = 0.5;
    FrameClock::current().delayCall(owner, POLL_SECONDS, [&owner, closed = std::move(closed)] {
        if (AppController::getInstance().getDrawerRef()->isRightDrawerOpen())
            whenRightDrawerHasClosed(owner, closed);
        else
            closed();
    });
}

} // namespace velmora
