#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/particles/Emitter.h"

namespace velmora {

/// Shows an emitter's particles, each centred on its position. It is on the frame clock from `start` until
/// the last particle has gone, and takes no touches.
class ParticleSystem : public DisplayObject
{
public:
    ParticleSystem(const EmitterConfig& config, const Texture& texture);

    /// Emits until stopped.
    void start();
    /// Particles in flight live on.
    void stop() { m_emitter.stop(); }
    void clear();
    void advanceTime(double seconds);

    [[nodiscard]] const Emitter& emitter() const { return m_emitter; }

    void paint(QPainter& painter) const override;

private:
    /// From `m_area` to where the particle shows.
    [[nodiscard]] QTransform placementOf(const Particle& particle) const;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    /// Gives each particle a node, moving those of the last frame.
    void placeNodes(QSGNode& parent) const;

    Emitter m_emitter;
    QRectF m_area;
    QImage m_image;
    Lifetime m_frames;
};

} // namespace velmora
