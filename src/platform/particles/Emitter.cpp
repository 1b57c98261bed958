/*
 * Steps an emitter's particles through time. `start` arms the launches, and `advanceTime` splits
 * its time at each launch instant, so `launch` adds a particle that `move` then carries through
 * the rest of the step. `m_untilLaunch` holds the time left to the next launch between calls.
 */
#include "platform/particles/Emitter.h"

#include <QtMath>

namespace velmora {

Emitter::Emitter(const EmitterConfig& config, quint32 seed)
    : m_config(config)
    , m_random(seed)
{}

void Emitter::start()
{
    // Keeps the launch interval above zero; at zero the loop in `advanceTime` would not end.
    m_emitting = m_config.maxParticles > 0 && m_config.lifeSpan.value > 0;
    m_untilLaunch = 0;
}

void Emitter::advanceTime(double seconds)
{
    // With a life span of 2 and 4 particles at most, a first step of 1.2 launches at 0, 0.5 and
    // 1.0, moves the last 0.2 and leaves 0.3 to wait.
    while (m_emitting && m_untilLaunch < seconds) {
        move(m_untilLaunch);
        seconds -= m_untilLaunch;
        m_untilLaunch = m_config.lifeSpan.value / m_config.maxParticles;
        if (std::ssize(m_particles) < m_config.maxParticles)
            launch();
    }
    move(seconds);
    m_untilLaunch -= seconds;
}

double Emitter::draw(EmitterConfig::Varying range)
{
    return range.value + range.variance * (2 * m_random.generateDouble() - 1);
}

void Emitter::launch()
{
    const double life = draw(m_config.lifeSpan);
    // Variance can bring the life to zero or below, and `growth` and `spin` divide by it. The turn
    // is used up all the same.
    if (life <= 0)
        return;
    const double angle = qDegreesToRadians(draw(m_config.angle));
    const double size = std::max(draw(m_config.startSize), 0.0);
    const double rotation = draw(m_config.startRotation);
    m_particles.push_back({
        .position = {draw(m_config.x), draw(m_config.y)},
        .velocity = QPointF(std::cos(angle), std::sin(angle)) * draw(m_config.speed),
        .size = size,
        .growth = (std::max(draw(m_config.finishSize), 0.0) - size) / life,
        .rotation = rotation,
        .spin = (draw(m_config.finishRotation) - rotation) / life,
        .timeLeft = life,
    });
}

void Emitter::move(double seconds)
{
    const QPointF gain = m_config.gravity * seconds;
    for (Particle& particle : m_particles) {
        // Half the gain gives the exact path under constant gravity, so two half steps end where
        // one whole step does.
        particle.position += (particle.velocity + gain / 2) * seconds;
        particle.velocity += gain;
        particle.size += particle.growth * seconds;
        particle.rotation += particle.spin * seconds;
        particle.timeLeft -= seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.timeLeft <= 0; });
}

} // namespace velmora
