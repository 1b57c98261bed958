#pragma once

namespace velmora::standin {

/// The two prize games. Each has its own service, credits and history.
enum class Game { LaneSwitch, SlotMachine };

} // namespace velmora::standin
