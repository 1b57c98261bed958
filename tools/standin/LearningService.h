#pragma once

#include "standin/Call.h"

/// @file
/// The app service's handlers for the course and its quizzes.

namespace velmora::standin {

[[nodiscard]] Reply describeCourse(const Call& call);

/// A first pass completes the module and earns a credit for the driving game.
[[nodiscard]] Reply markModule(const Call& call);

} // namespace velmora::standin
