/*
 * Puts an `Emitter` on screen. The frame clock drives `advanceTime`, which moves the particles and
 * asks for a repaint; `updatePaintNode` then matches scene graph nodes to them, while `paint`
 * draws the same picture through a `QPainter`. Both share one image, prepared in the constructor,
 * and place it with `placementOf`.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/core/FrameClock.h"
#include "platform/core/Random.h"
#include "platform/display/ImageNode.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRectangleNode>

namespace velmora {

namespace {

quint32 drawSeed()
{
    return static_cast<quint32>(Random::current().next() * std::numeric_limits<quint32>::max());
}

/// The rectangle of the largest particle, around the origin.
QRectF largestArea(const EmitterConfig& config, const Texture& texture)
{
    if (texture.isNull())
        return {};
    // A particle's width runs evenly from its start to its finish, so the larger of the two upper
    // limits bounds it. A start of 20 ± 4 and a finish of 30 ± 10 give 40; a texture of 64 by 32
    // then makes the height 20.
    const double width = std::max(config.startSize.value + config.startSize.variance,
                                  config.finishSize.value + config.finishSize.variance);
    const double height = width * texture.height() / texture.width();
    return {-width / 2, -height / 2, width, height};
}

/// Drawing this in the ordinary way equals drawing `source` with its own colour as the blend factor.
QImage squared(const QImage& source)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Channels are already multiplied by alpha, so a square never exceeds the pixel's alpha and
    // the format stays valid: 128 becomes 64.
    const auto square = [](int channel) { return channel * channel / 255; };
    for (int y = 0; y < image.height(); ++y) {
        auto* const row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(row, row + image.width(), row, [&](QRgb pixel) {
            return qRgba(square(qRed(pixel)), square(qGreen(pixel)), square(qBlue(pixel)), qAlpha(pixel));
        });
    }
    return image;
}

/// Holds the particles' nodes, with two concessions to the software renderer. It forgets the item's place and
/// rotation when something moves under a plain node, so the parents are transform nodes. And it repaints
/// hundreds of small rectangles twenty times slower than one large one, so a clear cover merges them.
class RootNode : public QSGTransformNode
{
public:
    explicit RootNode(QQuickWindow& window)
    {
        // This must stay the first child, as `particles` finds it by that place. The cover comes
        // after it and so lies on top.
        appendChildNode(new QSGTransformNode);
        if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
            m_cover = window.createRectangleNode();
            m_cover->setColor(Qt::transparent);
            appendChildNode(m_cover);
        }
    }

    [[nodiscard]] QSGNode& particles() const { return *firstChild(); }

    void repaintAsOne(const QRectF& area)
    {
        if (!m_cover)
            return;
        m_cover->setRect(area);
        // Marked on each call, so that the area is repainted even when the rectangle is the same
        // as before.
        m_cover->markDirty(DirtyMaterial);
    }

private:
    QSGRectangleNode* m_cover = nullptr;
};

} // namespace

// The image is made at the size of `m_area`, so `m_area` must stay declared before `m_image`.
ParticleSystem::ParticleSystem(const EmitterConfig& config, const Texture& texture)
    : m_emitter(config, drawSeed())
    , m_area(largestArea(config, texture))
    , m_image(texture.rendition(m_area.size(), config.colour))
{
    if (config.blend == EmitterConfig::Blend::SourceColour)
        m_image = squared(m_image);
    setFlag(ItemHasContents);
}

void ParticleSystem::start()
{
    m_emitter.start();
    // Leaves the clock first, so that a second `start` does not advance the particles twice a
    // frame.
    m_frames.end();
    FrameClock::current().everyFrame(m_frames,
                                     lifetime().guard([this](double seconds) { advanceTime(seconds); }));
}

void ParticleSystem::clear()
{
    m_emitter.clear();
    update();
}

void ParticleSystem::advanceTime(double seconds)
{
    m_emitter.advanceTime(seconds);
    update();
    // `stop` and `clear` leave the clock running; it is let go here, after the update that shows
    // the last particle gone.
    if (m_emitter.isIdle())
        m_frames.end();
}

QTransform ParticleSystem::placementOf(const Particle& particle) const
{
    // The image is as large as the largest particle, so this mostly shrinks it: size 10 in an area
    // 40 wide gives 0.25. A point is scaled, then turned, then moved, which keeps the particle
    // centred on its position.
    const double scale = particle.size / m_area.width();
    return QTransform::fromTranslate(particle.position.x(), particle.position.y())
        .rotate(particle.rotation)
        .scale(scale, scale);
}

void ParticleSystem::paint(QPainter& painter) const
{
    if (m_image.isNull())
        return;
    const QTransform base = painter.transform();
    for (const Particle& particle : m_emitter.particles()) {
        painter.setTransform(placementOf(particle) * base);
        painter.drawImage(m_area, m_image, m_image.rect());
    }
    painter.setTransform(base);
}

QSGNode* ParticleSystem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (m_image.isNull())
        return old;
    auto* root = old ? static_cast<RootNode*>(old) : new RootNode(*window());
    placeNodes(root->particles());
    root->repaintAsOne(mapRectFromScene(QRectF(QPointF(), window()->size())));
    return root;
}

void ParticleSystem::placeNodes(QSGNode& parent) const
{
    // Nodes are matched to particles by order, not identity. When the oldest particle goes, the
    // others each move up a node, which is harmless because all nodes show the same image and only
    // the matrix differs.
    QSGNode* next = parent.firstChild();
    for (const Particle& particle : m_emitter.particles()) {
        if (!next) {
            next = new QSGTransformNode;
            next->appendChildNode(new ImageNode(*window(), m_image, m_area));
            parent.appendChildNode(next);
        }
        static_cast<QSGTransformNode*>(next)->setMatrix(placementOf(particle));
        next = next->nextSibling();
    }
    // Deletes the nodes left over when there are fewer particles than last time. The sibling is
    // fetched before its node is deleted.
    while (next)
        delete std::exchange(next, next->nextSibling());
}

} // namespace velmora
