#pragma once

#include "platform/display/DisplayObject.h"

#include <QRgb>

namespace velmora {

/// A plain cover with an optional label. It starts hidden, and lets touches through.
class LoadingView : public DisplayObject
{
public:
    LoadingView(int width, int height, QRgb bkgColour, QRgb fontColour, const QString& label,
                double yOffsetPerc = 0.35, double fadeSpeed = 0.5);

    void show();
    /// Fades out over `fadeSpeed` seconds.
    void hide();

private:
    double m_fadeSpeed;
    Lifetime m_fade;
};

} // namespace velmora
