#pragma once

#include "platform/display/DisplayObject.h"

#include <QUrl>

namespace velmora {

/// Fetches a remote picture and shows it centred in its box, keeping its proportions. The picture is decoded
/// off the UI thread at the size shown. If it fails to load, the box stays empty.
class ImageLoader : public DisplayObject
{
public:
    /// Which sides of the box the picture's size follows. `setClip` cuts off what reaches beyond the box.
    enum class Fit { Width, Height, Cover };

    ImageLoader(double width, double height, const QUrl& address, Fit fit);

    /// With whether there is a picture.
    Signal<bool> finished;

private:
    void decode(const QByteArray& bytes);
    void show(const QImage& picture);

    Fit m_fit;
};

} // namespace velmora
