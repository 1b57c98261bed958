#pragma once

#include "vos/AppConfigVO.h"
#include "vos/GameConfigVO.h"

#include <vector>

namespace velmora {

/// The 46 pictures that the app needs of a configuration package, in the order in which it loads them.
[[nodiscard]] std::vector<ImageItem> packagePictures(const AppConfigVO& app, const GameConfigVO& game);

} // namespace velmora
