#pragma once

#include "vos/ModuleQuestionVO.h"

#include <vector>

namespace velmora {

/// An answered module, in the form in which the device can keep it.
struct ModuleResultVO {
    int courseID = 0;
    int moduleID = 0;
    std::vector<ModuleQuestionVO> questions;

    bool operator==(const ModuleResultVO&) const = default;
};

} // namespace velmora
