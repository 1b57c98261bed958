#pragma once

#include "vos/ModuleVO.h"

namespace velmora {

/// The course in which the user is enrolled.
struct CourseVO {
    int id = 0;
    std::vector<ModuleVO> modules;
};

} // namespace velmora
