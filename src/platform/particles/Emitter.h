#pragma once

#include "platform/particles/EmitterConfig.h"

#include <QRandomGenerator>

#include <vector>

namespace velmora {

struct Particle {
    QPointF position;
    QPointF velocity;
    double size = 0;
    double growth = 0;
    double rotation = 0;
    double spin = 0;
    double timeLeft = 0;
};

/// The motion of a gravity emitter's particles, without their drawing. It emits `maxParticles` in a mean life
/// span, and skips a turn while that many are in flight.
class Emitter
{
public:
    /// It has a generator of its own, so that what it draws leaves a game's sequence alone.
    Emitter(const EmitterConfig& config, quint32 seed);

    /// Emits until stopped.
    void start();
    /// Particles in flight live on.
    void stop() { m_emitting = false; }
    void clear() { m_particles.clear(); }

    /// The outcome does not depend on how the time is cut into steps.
    void advanceTime(double seconds);

    [[nodiscard]] bool isIdle() const { return !m_emitting && m_particles.empty(); }
    /// Oldest first.
    [[nodiscard]] const std::vector<Particle>& particles() const { return m_particles; }

private:
    [[nodiscard]] double draw(EmitterConfig::Varying range);
    void launch();
    void move(double seconds);

    EmitterConfig m_config;
    QRandomGenerator m_random;
    std::vector<Particle> m_particles;
    double m_untilLaunch = 0;
    bool m_emitting = false;
};

} // namespace velmora
