/*
 * Checks how the JSON configuration becomes an AppConfigVO and a GameConfigVO. A test edits the
 * document by member path or switches the selected brand, then calls appConfig() or gameConfig(),
 * which parse afresh, so an edit shows in the next call. The brand reaches the parsers through the
 * application state, not as an argument, and has to be set before the parse. Two kinds of bad
 * input are kept apart: a missing or mistyped leaf falls back to an unset value, while a missing
 * required group fails the whole parse.
 */
#include "constants/BrandID.h"
#include "parsers/DataParser.h"
#include "parsers/GameDataParser.h"
#include "platform/storage/Files.h"
#include "standin/StandInServer.h"
#include "support/Json.h"
#include "support/StateFixture.h"
#include "vos/PackagePictures.h"

#include <QRegularExpression>

#include <cmath>

namespace velmora {
namespace {

using testing::FieldsAre;

// Storing an undefined value in a QJsonObject removes the member, where null would leave it there
// holding null.
const QJsonValue MISSING = QJsonValue::Undefined;

QByteArray builtAsset(const QString& path)
{
    return Files::read(standin::StandInServer::defaultAssetsFolder() + "/built/" + path).value();
}

/// Starts from the packaged offline configuration.
class ConfigParsers : public StateFixture
{
protected:
    ConfigParsers() { app().setSelectedBrandID(BrandID::MARLO); }

    void set(const QString& path, const QJsonValue& value)
    {
        // The edited copy replaces the document, so the edits of one test add up. A test that
        // needs each edit alone calls withMember() itself and leaves the document as it is.
        document = withMember(document, "config/" + path, value);
    }
    [[nodiscard]] AppConfigVO appConfig() const { return DataParser::parseAppConfig(document).value(); }
    [[nodiscard]] GameConfigVO gameConfig() const
    {
        return GameDataParser::parseGameConfig(document).value();
    }

    /// Gives every text of the document its own path as its value, which shows where a field came from.
    void labelTexts() { document["config"] = labelled(document["config"], ""); }

    QJsonObject document = QJsonDocument::fromJson(builtAsset("embedded/offline_config.json")).object();

private:
    // Each level of recursion adds '/' and a name to the path, so a leaf comes in as
    // "/home/bkg/path" and mid(1) cuts the leading slash. Arrays, numbers and flags come back
    // unchanged; the brand list is an array, so the entry of the selected brand can still be found
    // after labelling.
    static QJsonValue labelled(const QJsonValue& value, const QString& path)
    {
        if (!value.isObject())
            return value.isString() ? path.mid(1) : value;
        QJsonObject object = value.toObject();
        for (const QString& name : object.keys())
            object[name] = labelled(object[name], path + '/' + name);
        return object;
    }
};

TEST_F(ConfigParsers, ThePackagedFileNamesExistingPicturesForEveryBrand)
{
    for (const int brand :
         {BrandID::MARLO, BrandID::TAVI, BrandID::BRENMOR, BrandID::DALTOR, BrandID::MARLO_PROFESSIONAL}) {
        app().setSelectedBrandID(brand);
        EXPECT_EQ(appConfig().currentBrandID, brand);
        for (const ImageItem& picture : packagePictures(appConfig(), gameConfig())) {
            EXPECT_TRUE(picture.isComplete());
            EXPECT_TRUE(Files::exists(standin::StandInServer::defaultAssetsFolder() + "/built/package/"
                                      + picture.img))
                << picture.img.toStdString();
        }
    }
}

TEST_F(ConfigParsers, ThePackagedFilesHoldNoRealKey)
{
    const QRegularExpression guid("[[:xdigit:]]{8}(-[[:xdigit:]]{4}){3}-[[:xdigit:]]{12}");
    for (const char* file : {"offline_config.json", "offline_config_live.json", "offline_config_uat.json"}) {
        const QByteArray package = builtAsset(QString("embedded/") + file);
        // Without this check an empty file would pass, because the search below finds no key in
        // it.
        EXPECT_TRUE(DataParser::parseAppConfig(QJsonDocument::fromJson(package).object())) << file;
        EXPECT_FALSE(guid.match(QString(package)).hasMatch()) << file;
    }
}

TEST_F(ConfigParsers, AWrongTypeAnywhereFailsTheParseOnlyInPlaceOfAGroup)
{
    // The selected brand's entry goes first, so that its theme is tried too.
    QJsonArray brands = document.value("config")["brand"].toArray();
    // After a move, position i holds the entry that stood before it and was already checked, so
    // the loop skips none.
    for (qsizetype i = 0; i < brands.size(); ++i) {
        if (brands.at(i)["id"] == BrandID::MARLO)
            brands.prepend(brands.takeAt(i));
    }
    set("brand", brands);

    int variants = 0;
    forEachWrongType(document, [&](const WrongType& variant) {
        const QJsonObject changed = variant.document.toObject();
        const bool parsed = DataParser::parseAppConfig(changed) && GameDataParser::parseGameConfig(changed);
        // A replaced leaf must not fail either parser. A replaced group may or may not, so its
        // result goes unchecked here; FailsWithoutARequiredGroup covers groups by name.
        if (!variant.wasGroup) {
            EXPECT_TRUE(parsed) << variant.path.toStdString();
        }
        ++variants;
    });
    EXPECT_GT(variants, 2000);
}

TEST_F(ConfigParsers, ListsThePicturesInLoadOrder)
{
    QStringList expected{"general/topBar/logo", "home/bkg", "profile/bkg"};
    const auto add = [&](const QString& group, const QString& items) {
        for (const QString& item : items.split(' '))
            expected += group + item;
    };
    add("game/lane_switch/",
        "background end completed livesIcon tick cross playerIdle playerLeft playerRight enemy1 enemy2 "
        "enemy3 enemy4 tyreLeft tyreRight enemyIcon1 enemyIcon2 enemyIcon3 enemyIcon4");
    add("game/slot_machine/",
        "background end completed livesIcon tick cross slotup slotdown iconbell iconcherries icondiamond "
        "iconhorseshoe iconlemon iconlogo okaybutton popupwindow spinspanel particle");
    add("play/SlotMachine/prizes/item", "1 2 3 4 5 6");

    labelTexts();
    const std::vector<ImageItem> pictures = packagePictures(appConfig(), gameConfig());
    // 3 pictures, 19 of the lane game, 18 of the slot machine and 6 prizes make 46. The assertion
    // ends the test before the loop could index past a shorter list.
    ASSERT_EQ(pictures.size(), 46U);
    for (int i = 0; i < 46; ++i)
        EXPECT_THAT(pictures[i], FieldsAre("marlo/" + expected[i] + "/path", expected[i] + "/filename"));
    // This background gets no brand folder in front and isn't among the 46 pictures above.
    EXPECT_EQ(gameConfig().pt_gameBackground.img, "game/portrait_template/background/path");
}

TEST_F(ConfigParsers, ReadsTheSharedSettings)
{
    // Labelling comes before the edits; afterwards it would replace the texts set here, such as
    // 'back.png', with their paths.
    labelTexts();
    set("timeout", 10.9);
    set("prevCacheDir", QJsonArray{"old", 7});
    set("multipleVendors", 1);
    set("general/misc", jsonObject("{'backBtn': {'path': 'back.png', 'filename': 'back'}}"));
    const AppConfigVO config = appConfig();
    EXPECT_EQ(config.timeout, 10);
    EXPECT_EQ(config.cacheDir, "cacheDir/marlo/");
    EXPECT_EQ(config.prevCacheDir, (QStringList{"old", "7"}));
    EXPECT_EQ(config.orderHistoryAPIKey, "orderHistoryAPIKey");
    EXPECT_EQ(config.generalTandCLink, "general/tc_link");
    EXPECT_EQ(config.generalNpsTcLink, "general/nps_tc_link");
    EXPECT_EQ(config.generalHowItWorksLinkSalesExecutive.learn, "general/howItWorks/SalesExecutive/learn");
    EXPECT_EQ(config.generalHowItWorksLinkSalesManagerAndAbove.play,
              "general/howItWorks/SalesManagersAndAbove/play");
    EXPECT_EQ(config.playSlotMachineHistoryInfo, "play/SlotMachine/historyInfo");
    EXPECT_EQ(config.playPrizesItem[5].copy, "play/SlotMachine/prizes/item6/copy");
    EXPECT_TRUE(config.multipleVendors);
    EXPECT_THAT(config.generalMiscBackBtn, FieldsAre("marlo/back.png", "back"));
    EXPECT_EQ(gameConfig().ls_gameSongNameMarloPro, "game/lane_switch/song/marlopro");
}

TEST_F(ConfigParsers, TakesTheFirstEntryOfTheSelectedBrandOrElseTheDefaults)
{
    set("brand", jsonValue(R"([{'id': 0, 'rootFolder': 'zero'}, 7,
        {'id': '1', 'rootFolder': 'first', 'theme': {'general': {'mainColour': '0x102030'}, 'home': {},
            'play': {'gameQuestionBkgAlpha': 0.5}, 'learn': {}, 'profile': {'nameFontColour': 255}}},
        {'id': 1, 'rootFolder': 'second'}])"));
    // The entry with ID 0 and the bare 7 are passed over, the text '1' matches Marlo's ID, and the
    // later entry with the same ID is ignored. A colour may be hexadecimal text or a plain number:
    // 255 gives 0xFF.
    const AppConfigVO matched = appConfig();
    EXPECT_EQ(matched.currentBrandRootFolder, "first");
    EXPECT_EQ(matched.generalMainColour, 0x102030U);
    EXPECT_EQ(matched.profileNameColour, 0xFFU);
    EXPECT_EQ(matched.playGameQuestionBkgAlpha, 0.5);

    app().setSelectedBrandID(BrandID::DALTOR);
    const AppConfigVO unmatched = appConfig();
    // Falling back gives ID 0 and the folder "default", not the folder "zero" of the entry that
    // has ID 0. An unset colour is 0, an unset real number NaN.
    EXPECT_EQ(unmatched.currentBrandID, 0);
    EXPECT_TRUE(unmatched.cacheDir.endsWith("/default/"));
    EXPECT_EQ(unmatched.generalMainColour, 0U);
    EXPECT_TRUE(std::isnan(unmatched.playGameQuestionBkgAlpha));
    EXPECT_TRUE(gameConfig().sm_gameSlotup.img.startsWith("default/"));
}

TEST_F(ConfigParsers, FailsWithoutARequiredGroup)
{
    for (const QJsonValue& instead : {MISSING, QJsonValue("text")}) {
        for (const QString group : {"", "/general", "/general/howItWorks/SalesManagersAndAbove",
                                    "/general/topBar/logo", "/home/bkg", "/game", "/learn", "/contact",
                                    "/profile", "/play/laneSwitch", "/play/SlotMachine/prizes/item6"})
            EXPECT_FALSE(DataParser::parseAppConfig(withMember(document, "config" + group, instead)))
                << group.toStdString();
        for (const QString group :
             {"", "/portrait_template/background", "/lane_switch/song", "/lane_switch/difficulty",
              "/lane_switch/enemyIcon4", "/slot_machine/audio", "/slot_machine/tick"})
            EXPECT_FALSE(
                GameDataParser::parseGameConfig(withMember(document, "config/game" + group, instead)))
                << group.toStdString();
    }

    set("brand", jsonValue("[{'id': 1, 'theme': {'general': {}, 'home': {}, 'play': {}, 'learn': {}}}]"));
    // Marlo's theme has the other four groups here, so the lack of "profile" is enough to fail the
    // parse.
    EXPECT_FALSE(DataParser::parseAppConfig(document));
}

TEST_F(ConfigParsers, AMissingLeafOrGameLeavesItsFieldsUnset)
{
    // A game may be missing as a whole, although one that is present must have its groups.
    for (const char* path : {"timeout", "prevCacheDir", "home/bkg/path", "game/slot_machine",
                             "game/lane_switch/song/volume", "game/lane_switch/difficulty/varyEnemySpeed"})
        set(path, MISSING);
    EXPECT_EQ(appConfig().timeout, 0);
    EXPECT_FALSE(appConfig().homeBackground.isComplete());
    // Neither multipleVendors nor general/misc was removed above, so this check and the next rest
    // on what the packaged file holds.
    EXPECT_FALSE(appConfig().multipleVendors);
    EXPECT_FALSE(appConfig().generalMiscBackBtn.isComplete());
    set("general/misc", 7);
    EXPECT_FALSE(appConfig().generalMiscBackBtn.isComplete());
    EXPECT_FALSE(gameConfig().sm_gameSlotup.isComplete());
    EXPECT_TRUE(std::isnan(gameConfig().ls_gameSongVolume));
    EXPECT_FALSE(gameConfig().ls_gameVaryEnemySpeed);

    set("game/lane_switch", MISSING);
    // The same flag is false when its game is present without the leaf, but true when the whole
    // game is absent.
    EXPECT_TRUE(gameConfig().ls_gameVaryEnemySpeed);
}

TEST_F(ConfigParsers, LevelSixTakesEitherSpellingOfItsMinimumGaps)
{
    set("game/lane_switch/difficulty",
        jsonObject(R"({'enemySpawnTime6': 9, 'enemyMinSpeed6': 1.5, 'enemyMaxSpeed6': 2.5,
        'enemyMinGaps6': 2, 'enemyMaxGaps6': 3, 'speedScore6': 4})"));
    EXPECT_THAT(gameConfig().ls_gameLevel[5], FieldsAre(9, 1.5, 2.5, 2, 3, 4));

    set("game/lane_switch/difficulty/eEnemyMinGaps6", 1);
    // Both spellings are now present, and the one with the doubled e wins: 1 replaces the 2 read
    // above.
    EXPECT_EQ(gameConfig().ls_gameLevel[5].enemyMinGaps, 1);
}

TEST_F(ConfigParsers, CoordinatesMayBeATextAnArrayOrANumber)
{
    set("game/slot_machine/lever", QJsonArray{1, 2.5, 3, 4});
    set("game/slot_machine/xCoordinates", "5, 6,7");
    set("game/slot_machine/symbolDimensions", 8);
    EXPECT_EQ(gameConfig().sm_gameLever, "1,2.5,3,4");
    EXPECT_EQ(gameConfig().sm_gameXCoordinates, "5, 6,7");
    EXPECT_EQ(gameConfig().sm_gameSymbolDimensions, "8");
}

} // namespace
} // namespace velmora
