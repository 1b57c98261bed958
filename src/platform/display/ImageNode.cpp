/*
 * Puts an image on the scene graph, sharing its texture through a cache of weak pointers, so that
 * the nodes alone keep it alive.
 */
#include "platform/display/ImageNode.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <map>

namespace velmora {

namespace {

std::shared_ptr<QSGTexture> sharedTexture(QQuickWindow& window, const QImage& image)
{
    using Key = std::pair<const QQuickWindow*, qint64>;
    // Each thread has its own map, so no lock is needed.
    thread_local std::map<Key, std::weak_ptr<QSGTexture>> textures;

    const Key key(&window, image.cacheKey());
    if (auto texture = textures[key].lock())
        return texture;
    // A miss also clears out dead entries, among them the empty one that the lookup has just made.
    std::erase_if(textures, [](const auto& entry) { return entry.second.expired(); });

    // The software renderer would scale the source rectangle by the image's density once more.
    QImage pixels = image;
    pixels.setDevicePixelRatio(1);
    std::shared_ptr<QSGTexture> texture(
        window.createTextureFromImage(pixels, QQuickWindow::TextureCanUseAtlas));
    textures[key] = texture;
    return texture;
}

} // namespace

ImageNode::ImageNode(QQuickWindow& window, const QImage& image, const QRectF& area)
    : m_texture(sharedTexture(window, image))
{
    QSGImageNode* node = window.createImageNode();
    node->setTexture(m_texture.get());
    // In pixels, which matches the texture because it was made at density 1.
    node->setSourceRect(image.rect());
    node->setRect(area);
    node->setFiltering(QSGTexture::Linear);
    appendChildNode(node);
}

ImageNode::~ImageNode()
{
    delete firstChild(); // before its texture
}

} // namespace velmora
