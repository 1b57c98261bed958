#include "services/TimeLimits.h"

#include "state/AppController.h"

namespace velmora {

namespace {

using std::chrono::seconds;

constexpr seconds DEFAULT_TIME_OUT{10};
constexpr seconds GRACE{30};
/// The package may name any number; this keeps the sum well within range.
constexpr seconds LONGEST_TIME_OUT = std::chrono::hours(24);

} // namespace

seconds requestTimeOut()
{
    const std::optional<AppConfigVO>& config = AppController::getInstance().getAppConfig();
    return config && config->timeout > 0 ? seconds(config->timeout) : DEFAULT_TIME_OUT;
}

seconds callDeadline()
{
    return std::min(requestTimeOut(), LONGEST_TIME_OUT) + GRACE;
}

} // namespace velmora
