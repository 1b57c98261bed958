#pragma once

#include "platform/display/DisplayObject.h"

namespace velmora {

class ParticleSystem;
struct GameConfigVO;
struct SlotLayout;

/// Confetti in three colours, thrown up from just above the whole top edge of the landscape area.
class Confetti : public DisplayObject
{
public:
    Confetti(const SlotLayout& layout, const GameConfigVO& config);

    /// Clears what is left of the last shower and begins a new one, already under way.
    void restart();
    /// What is in the air falls on.
    void stop();

private:
    std::vector<ParticleSystem*> m_particleSystems;
};

} // namespace velmora
