#pragma once

#include "platform/display/DisplayObject.h"
#include "vos/ModuleVO.h"

namespace velmora {

/// A module's card in the course list: its name, its picture, and boxes for its score and status.
class LearnModuleItem : public Hotspot
{
public:
    enum Status { NOT_STARTED, TRY_AGAIN, COMPLETED };

    /// In design units.
    static constexpr int HEIGHT = 600;

    /// A tap runs `callback` with the module's id.
    LearnModuleItem(int width, const ModuleVO& module, std::function<void(int)> callback);
};

} // namespace velmora
