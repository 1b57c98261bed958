#pragma once

#include "platform/core/Lifetime.h"

namespace velmora {

/// Looks at the right drawer every half second, and calls back the first time that it finds it closed.
void whenRightDrawerHasClosed(Lifetime& owner, Callback closed);

} // namespace velmora
