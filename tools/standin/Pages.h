#pragma once

#include "standin/Call.h"

/// @file
/// The web pages that the app shows in its sections.

namespace velmora::standin {

/// Checks the page's query, key and token, and sets its text into the shared template.
[[nodiscard]] Reply servePage(const Call& call);

} // namespace velmora::standin
