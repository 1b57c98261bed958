// Hands the same bytes to everything that reads outside input, so any real sample serves as a seed.

#include "constants/BrandID.h"
#include "constants/Config.h"
#include "events/ApiEvent.h"
#include "parsers/DataParser.h"
#include "parsers/GameDataParser.h"
#include "platform/assets/AssetStore.h"
#include "platform/core/Random.h"
#include "platform/storage/Files.h"
#include "platform/storage/ImageCodec.h"
#include "platform/storage/PictureBytes.h"
#include "platform/storage/ProtectedStorage.h"
#include "platform/text/TextField.h"
#include "screens/game/Dashboard.h"
#include "screens/game/laneSwitch/LaneSwitchPlay.h"
#include "screens/game/slotMachine/SlotLayout.h"
#include "screens/news/NewsFeed.h"
#include "state/AppController.h"
#include "state/GameController.h"
#include "state/RequestLog.h"
#include "utils/PageMessage.h"
#include "vos/PackagePictures.h"

#include <QGuiApplication>
#include <QJsonDocument>

namespace velmora {
namespace {

// Used both for the slot layout and for the size that the app is told, so that the two agree.
constexpr QSize STAGE(540, 960);

// Reports ready at once and keeps nothing, so no reader waits for a key store and no input leaves
// a secret behind for the next.
class NoSecrets : public ProtectedStorage
{
    void whenReady(Lifetime&, Callback ready) override { ready(); }
    [[nodiscard]] QString read() const override { return {}; }
    void write(const QString&) override {}
};

// The parsers expect different depths: some take the reply itself, others an event's data with the
// reply under `response`. Each gets the shape it reads. The results are dropped, because the run
// looks for crashes and not for values.
void readReply(const QJsonObject& response)
{
    const ApiEvent outcome(ApiEvent::REQUEST_FAIL, {{"response", response}});
    std::ignore = outcome.errorText();
    std::ignore = DataParser::parseUser(outcome.data);
    std::ignore = DataParser::parseCourse(response);
    std::ignore = DataParser::parseMessages(response);
    std::ignore = GameDataParser::parseGameDataLaneSwitch(outcome.data);
    std::ignore = GameDataParser::parseGameDataSlotMachineCreditStatement(outcome.data);
    std::ignore = GameDataParser::parseGameDataSlotMachineSpin(outcome.data);
    std::ignore = NewsFeed(response).matchingStories();
    std::ignore = creditCounts(response, "credits");
    std::ignore = highScores(response);
}

/// Settings that pass for playable must be so.
void playWith(const GameConfigVO& config, const AssetStore& pictures)
{
    // Serves as both loop counts, so a game gets 20 rounds of 20 steps, 400 updates in all. That
    // bounds the time one input can take.
    constexpr int SECONDS = 20;
    std::ignore = SlotLayout::make(config, SlotPictures::from(pictures, config), STAGE);
    // Gives nothing for settings that cannot be played, and only those that pass are held to the
    // promise above.
    const std::optional<LaneSwitchLayout> layout = LaneSwitchLayout::measure(config);
    if (!layout)
        return;
    // The fixed seed makes an input play out the same way each time, so a crash can be repeated.
    Random random(1);
    LaneSwitchPlay play(*layout, config, {.time = 90}, random);
    for (int second = 0; second < SECONDS; ++second) {
        play.resetGame();
        play.onIncrementClockTimerTick();
        for (int step = 0; step < SECONDS; ++step)
            play.updateGame(LaneSwitchPlay::LEFT_TOUCH_DOWN);
    }
}

void readConfiguration(const QJsonObject& document)
{
    const std::optional<AppConfigVO> app = DataParser::parseAppConfig(document);
    const std::optional<GameConfigVO> games = GameDataParser::parseGameConfig(document);
    if (!app || !games)
        return;
    // Built at first use, which is after the application object exists, and then shared by all
    // inputs to save time.
    static const Texture picture(QImage(200, 200, QImage::Format_RGB32));
    const auto pictures = std::make_shared<AssetStore>();
    // Every picture that the settings name is supplied, so the layouts are not held up by a
    // missing one.
    for (const ImageItem& item : packagePictures(*app, *games))
        pictures->addTexture(item.filename, picture);
    // The controller gets the same store that `playWith` is handed, and the next usable
    // configuration replaces it.
    AppController::getInstance().setAppAssetManager(pictures);
    playWith(*games, *pictures);
}

void readStores(const QByteArray& bytes)
{
    const QString folder = Files::dataFolder() + "/stores/";
    for (const QString& file : {Config::SHARED_OBJECT_USER + QString(".json"),
                                Config::SHARED_OBJECT_MESSAGES_READ + QString(".json"),
                                Config::SHARED_OBJECT_API_SERVICE_LOG + QString(".jsonl")}) {
        // `append` adds to what is there, so without the removal the bytes of earlier inputs would
        // pile up and a crash would depend on more than its own input.
        Files::remove(folder + file);
        Files::append(folder + file, bytes);
    }
    // The loaders read from disk and do their own parsing, which is why the files hold the raw
    // bytes and not the parsed document.
    std::ignore = AppController::getInstance().loadUser();
    std::ignore = AppController::getInstance().loadCurrentModuleResult();
    std::ignore = AppController::getInstance().loadMessagesRead();
    std::ignore = GameController::getInstance().loadCurrentGameResultLaneSwitch();
    std::ignore = GameController::getInstance().loadCurrentGameResultSlotMachine();
    std::ignore = RequestLog::entries();
}

/// A picture that did not arrive whole must be refused before a decoder sees it.
void readPicture(const QByteArray& bytes)
{
    constexpr QSize COVER(64, 64);
    std::ignore = withoutColourProfile(bytes);
    std::ignore = decodeImage(bytes, COVER);
}

// The same text goes to the page message parser and, as HTML, to a field that has to lay it out to
// find its height.
void readText(const QString& text)
{
    std::ignore = PageMessage::parse(text);
    TextField field(400, 100, {}, {});
    field.setHtml(text);
    field.fitHeightToText();
}

} // namespace
} // namespace velmora

// libFuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    using namespace velmora;
    // Qt picks its platform when the application object is made, so this has to be set first. No
    // display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Neither object is deleted: both must last as long as inputs keep coming.
    new QGuiApplication(*argc, *argv);
    new NoSecrets;

    AppController& app = AppController::getInstance();
    app.setSelectedBrandID(BrandID::MARLO);
    app.setResizedStageWidth(STAGE.width());
    app.setResizedStageHeight(STAGE.height());
    // The cast keeps the division from being done in whole numbers.
    app.setResizedRatio(double(STAGE.width()) / Config::DESIGNED_WIDTH);
    return 0;
}

// Called for every input, and state kept by the controllers carries over from one to the next.
// libFuzzer expects 0 back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace velmora;
    constexpr int LONGEST_TEXT = 2000; // laying out more only slows the search
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Bytes that are not a JSON object give an empty one, so the readers of JSON still run, on
    // missing fields.
    const QJsonObject document = QJsonDocument::fromJson(bytes).object();
    readReply(document);
    readConfiguration(document);
    readStores(bytes);
    readPicture(bytes);
    // The limit counts bytes, so it may split a character; the text readers have to cope with that
    // as well.
    readText(bytes.left(LONGEST_TEXT));
    return 0;
}
