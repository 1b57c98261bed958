/*
 * Changes a dispatcher and a Lifetime from inside their own callbacks: listeners leave, join or
 * destroy the dispatcher during an event, and clean-up steps run once, in reverse order of
 * registration.
 */
#include "platform/core/EventDispatcher.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(EventDispatcher, SurvivesListenersThatComeAndGoDuringAnEvent)
{
    auto dispatcher = std::make_unique<EventDispatcher>();
    Lifetime stayer;
    Lifetime leaver;
    std::string heard;
    dispatcher->addEventListener("go", leaver, [&] {
        heard += 'a';
        leaver.end();
        dispatcher->addEventListener("go", leaver, [&] {
            heard += 'd';
            dispatcher.reset();
        });
    });
    dispatcher->addEventListener("go", leaver, [&] { heard += 'b'; });
    dispatcher->addEventListener("go", stayer, [&] { heard += 'c'; });
    dispatcher->addEventListener("Go", stayer, [&] { heard += 'X'; });

    dispatcher->dispatchEvent(Event("go"));
    // Ending leaver drops 'b' from the event under way. 'd' joins during that event, so it waits
    // for the next one and then runs after 'c'.
    EXPECT_EQ(heard, "ac");
    dispatcher->dispatchEvent(Event("go"));
    EXPECT_EQ(heard, "accd");
}

TEST(Lifetime, IsSilentBeforeItCleansUpNewestFirst)
{
    Lifetime lifetime;
    std::string order;
    const auto late = lifetime.guard([&] { order += 'X'; });
    lifetime.onEnd([&] { order += 'b'; });
    lifetime.onEnd([&] {
        order += 'a';
        // The guarded call is already silent while the clean-up steps run, so no 'X' is written.
        late();
    });
    lifetime.end();
    lifetime.end();
    EXPECT_EQ(order, "ab");
}

} // namespace
} // namespace velmora
