#include "embeddedContent/SoundEffects.h"
#include "state/GameController.h"
#include "support/AppTest.h"
#include "vos/PackagePictures.h"

namespace velmora {
namespace {

using Assets = AppTest;

TEST_F(Assets, TheProgramHoldsEveryFrameAndSound)
{
    start();
    QStringList frames{"cross",          "arrow_right", "question",  "log_out",   "loginBanner", "qelLogo",
                       "vudoVoriBanner", "npsBanner",   "greenTick", "arrowDown", "backBtn"};
    for (const QString icon : {"Home", "Perform", "Learn", "Play", "Engage", "Nps", "Rewards", "Information",
                               "Profile", "Contact", "Switch", "Mail", "Lock"})
        frames << "icon" + icon;
    for (const QString brand : {"marlo", "tavi", "brenmor", "daltor", "marloPro"})
        frames << brand + "Badge" << brand + "Strapline";

    for (const QString& frame : frames)
        EXPECT_TRUE(app().getSpriteSheetManager()->hasTexture(frame + "0000")) << frame.toStdString();
    for (const QString sound : SoundEffects::all)
        EXPECT_TRUE(app().getSoundManager()->getSound(sound).encoded().startsWith("OggS"))
            << sound.toStdString();
}

TEST_F(Assets, ThePackageHoldsEveryPictureThatItNamesForEachBrand)
{
    for (const int brand : standin::accounts::salesExecutive.brandIds) {
        startSignedIn(standin::accounts::salesExecutive, {}, brand);
        EXPECT_EQ(app().getAppConfig()->currentBrandID, brand);
        const auto pictures =
            packagePictures(*app().getAppConfig(), *GameController::getInstance().getGameConfig());
        EXPECT_EQ(pictures.size(), 46U);
        for (const ImageItem& item : pictures)
            EXPECT_FALSE(app().getAppAssetManager()->getTexture(item.filename).isNull())
                << item.img.toStdString();
    }
}

} // namespace
} // namespace velmora
