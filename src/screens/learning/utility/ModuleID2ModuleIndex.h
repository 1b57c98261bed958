#pragma once

#include "vos/ModuleVO.h"

#include <algorithm>

namespace velmora {

/// Finds a module in a course's list.
struct ModuleID2ModuleIndex {
    /// The index of the first module with that id, or -1.
    [[nodiscard]] static int Convert(const std::vector<ModuleVO>& modules, int moduleID)
    {
        const auto found = std::ranges::find(modules, moduleID, &ModuleVO::id);
        return found == modules.end() ? -1 : int(found - modules.begin());
    }
};

} // namespace velmora
