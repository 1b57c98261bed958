/*
 * Builds one particle system for each of three configured colours, from one emitter description
 * fitted to the layout, and then starts and stops them together.
 */
#include "screens/game/slotMachine/Confetti.h"

#include "embeddedContent/EmbeddedAssets.h"
#include "platform/particles/ParticleSystem.h"
#include "screens/game/slotMachine/SlotLayout.h"
#include "vos/GameConfigVO.h"

namespace velmora {

namespace {

constexpr double HEAD_START_SECONDS = 1.2;

EmitterConfig fittedTo(const SlotLayout& layout)
{
    EmitterConfig emitter = EmitterConfig::fromXml(EmbeddedAssets::confettiXML()).value();
    // Speed and gravity are scaled alike, so that the shower keeps its shape on a larger area.
    emitter.speed.value *= layout.deviceScale;
    emitter.speed.variance *= layout.deviceScale;
    emitter.gravity.ry() *= layout.deviceScale;
    // A centre and a spread of half the width: on an area 720 wide, 360 give or take 360 covers 0
    // to 720.
    emitter.x = {layout.area.width() / 2, layout.area.width() / 2};
    emitter.y.value = -layout.particle.height();
    emitter.startSize.value = layout.particle.width();
    emitter.finishSize = {layout.particle.width(), 0};
    return emitter;
}

} // namespace

Confetti::Confetti(const SlotLayout& layout, const GameConfigVO& config)
{
    EmitterConfig emitter = fittedTo(layout);
    for (const QRgb colour :
         {config.sm_gameParticleAColour, config.sm_gameParticleBColour, config.sm_gameParticleCColour}) {
        emitter.colour = colour;
        auto& system = add<ParticleSystem>(emitter, layout.pictures.particle);
        system.setObjectName("confetti" + QString::number(m_particleSystems.size()));
        m_particleSystems.push_back(&system);
    }
}

void Confetti::restart()
{
    for (ParticleSystem* system : m_particleSystems) {
        system->clear();
        system->start();
        // Run ahead by 1.2 seconds, so that confetti is in view at once instead of just starting
        // above the edge.
        system->advanceTime(HEAD_START_SECONDS);
    }
}

void Confetti::stop()
{
    for (ParticleSystem* system : m_particleSystems)
        system->stop();
}

} // namespace velmora
