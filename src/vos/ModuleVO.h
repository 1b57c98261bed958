#pragma once

#include "vos/ModuleQuestionVO.h"

#include <vector>

namespace velmora {

/// One learning module with its quiz.
struct ModuleVO {
    int id = 0;
    QString name;
    std::vector<ModuleQuestionVO> questions;
    int status = 0; ///< 0 not started, 1 try again, 2 completed.
    QString score;  ///< As the server words it.
    QString resource;
    int attempts = 0;
    QString img; ///< A file in `Config::LEARN_MODULE_IMAGES`.
};

} // namespace velmora
