/*
 * Puts an image loader over a grey block of the same size; a failed load is only traced, and the
 * grey stays in view.
 */
#include "screens/learning/PictureArea.h"

#include "constants/Config.h"
#include "platform/core/Trace.h"
#include "platform/kit/ImageLoader.h"

namespace velmora {

PictureArea::PictureArea(int width, int height, const QString& path)
    : Quad(width, height, Config::DEFAULT_LIGHT_GREY)
{
    // The two parts are joined with nothing in between.
    const QUrl address(Config::settings().BASE_ADMIN_URL + path);
    add<ImageLoader>(width, height, address, ImageLoader::Fit::Height)
        .finished.connect(lifetime(), [](bool loaded) {
            if (!loaded)
                trace() << "could not find image";
        });
}

} // namespace velmora
