/*
 * Takes a picture through three steps: the constructor starts the request, `decode` passes the
 * bytes to a background task, and `show` adds the image and reports through `finished`. The
 * request and the task are both tied to this object's lifetime.
 */
#include "platform/kit/ImageLoader.h"

#include "platform/core/Background.h"
#include "platform/core/Trace.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/ImageCodec.h"

namespace velmora {

ImageLoader::ImageLoader(double width, double height, const QUrl& address, Fit fit)
    : DisplayObject(width, height)
    , m_fit(fit)
{
    HttpClient::current().get(lifetime(), address, [this](const HttpReply& reply) {
        // A failed request goes on as empty bytes, so it takes the same path as a picture that
        // cannot be decoded.
        decode(reply.ok() ? reply.body : QByteArray());
    });
}

void ImageLoader::decode(const QByteArray& bytes)
{
    const QSize box = (size() * pixelDensity()).toSize();
    // A side that does not count asks for 1 pixel: at density 2, a 200 by 100 box gives 400 by 1
    // for `Width`.
    const QSize cover(m_fit == Fit::Height ? 1 : box.width(), m_fit == Fit::Width ? 1 : box.height());
    runInBackground(
        lifetime(), [bytes, cover] { return decodeImage(bytes, cover); },
        [this](const QImage& picture) { show(picture); });
}

void ImageLoader::show(const QImage& picture)
{
    if (picture.isNull()) {
        trace() << "a remote picture failed to load";
    } else {
        auto& image = add<Image>(Texture(picture));
        image.scaleToWidth(width());
        // With `Cover`, a 400 by 200 picture in a 100 by 100 box first becomes 100 by 50, which is
        // too low, and then 200 by 100.
        if (m_fit == Fit::Height || (m_fit == Fit::Cover && image.height() < height()))
            image.scaleToHeight(height());
        image.centreIn(boundingRect());
    }
    finished.notify(!picture.isNull());
}

} // namespace velmora
