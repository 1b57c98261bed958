/*
 * Converts design units to pixels and looks up pictures and configuration for the screens, all
 * from the current `AppController` state. Sizes depend on `setResizedRatio` having been called
 * first.
 */
#include "ui/Design.h"

#include "platform/assets/AssetStore.h"
#include "platform/core/Numbers.h"
#include "state/AppController.h"

namespace velmora {

namespace {

Texture textureOf(const std::shared_ptr<AssetStore>& store, const QString& name)
{
    // A store that has not been set gives a blank texture instead of a null access.
    return store ? store->getTexture(name) : Texture();
}

} // namespace

// With a ratio of 2, 10 design units are 20 pixels.
int px(double designUnits)
{
    return toInt(designUnits * AppController::getInstance().getResizedRatio());
}

int stageWidth()
{
    return AppController::getInstance().getResizedStageWidth();
}

int stageHeight()
{
    return AppController::getInstance().getResizedStageHeight();
}

int notchOffset()
{
    return px(AppController::getInstance().getNotchHeight());
}

TextFormat textFormat(Font font, double designSize, QRgb colour, Qt::Alignment align)
{
    // The size stays fractional here, unlike in `px`.
    return {font, designSize * AppController::getInstance().getResizedRatio(), colour, align};
}

TapRule tapRule(const QQuickItem& area, double tolerance)
{
    return {.tolerance = px(tolerance), .area = &area};
}

const AppConfigVO& appConfig()
{
    // Static, because the function returns a reference that must outlive the call.
    static const AppConfigVO blank;
    const std::optional<AppConfigVO>& config = AppController::getInstance().getAppConfig();
    return config ? *config : blank;
}

Texture spriteFrame(const QString& name)
{
    return textureOf(AppController::getInstance().getSpriteSheetManager(), name);
}

Texture brandPicture(const QString& filename)
{
    return textureOf(AppController::getInstance().getAppAssetManager(), filename);
}

} // namespace velmora
