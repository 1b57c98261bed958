#pragma once

#include "standin/Reply.h"
#include "standin/Request.h"

namespace velmora::standin {

struct Programme;

/// The endpoint that a request's method and path name.
[[nodiscard]] Endpoint endpointOf(const Request& request);

/// Checks a request against its endpoint's route, checks its token, and runs the handler.
[[nodiscard]] Reply dispatch(Programme& programme, const Request& request);

} // namespace velmora::standin
