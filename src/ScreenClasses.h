#pragma once

#include <QString>

#include <map>
#include <memory>

namespace velmora {

class BaseScreen;

/// One new object of each screen class, under its screen id.
[[nodiscard]] std::map<QString, std::unique_ptr<BaseScreen>> makeScreens();

} // namespace velmora
