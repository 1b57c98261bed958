#pragma once

#include <QImage>
#include <QSGNode>

#include <memory>

class QQuickWindow;
class QSGTexture;

namespace velmora {

/// A scene-graph node that shows an image. Nodes that show the same image share one GPU texture, which
/// goes with the last of them: so nothing outlives a lost context. Only for use in `updatePaintNode`.
class ImageNode : public QSGNode
{
public:
    ImageNode(QQuickWindow& window, const QImage& image, const QRectF& area);
    ~ImageNode() override;

private:
    std::shared_ptr<QSGTexture> m_texture;
};

} // namespace velmora
