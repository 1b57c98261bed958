#pragma once

#include <vector>

namespace velmora {

/// The alerts that have been seen on this device, by whichever user.
struct MessageReadVO {
    std::vector<int> readMessageID;

    bool operator==(const MessageReadVO&) const = default;
};

} // namespace velmora
