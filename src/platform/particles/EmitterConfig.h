#pragma once

#include <QByteArray>
#include <QPointF>
#include <QRgb>

#include <optional>

namespace velmora {

/// The settings of a gravity emitter, in pixels, seconds and degrees clockwise from the x axis.
struct EmitterConfig {
    /// Each particle draws its own number, evenly from `value - variance` to `value + variance`.
    struct Varying {
        double value = 0;
        double variance = 0;
    };

    /// What a particle's colour is multiplied by as it is drawn over the background.
    enum class Blend { One, SourceColour };

    /// Reads a `particleEmitterConfig` document. Gives none if it is damaged, or asks for a radial emitter or
    /// a blend that image nodes cannot draw. Particles keep the start colour for life and feel no force but
    /// gravity, so the other colours and accelerations are not read.
    [[nodiscard]] static std::optional<EmitterConfig> fromXml(const QByteArray& xml);

    int maxParticles = 0;
    Varying lifeSpan;
    Varying x;
    Varying y;
    Varying angle;
    Varying speed;
    QPointF gravity;
    /// The width of a particle. Its height follows from its texture.
    Varying startSize;
    Varying finishSize;
    Varying startRotation;
    Varying finishRotation;
    /// Tints the texture; 0xRRGGBB.
    QRgb colour = 0xFFFFFF;
    Blend blend = Blend::One;
};

} // namespace velmora
