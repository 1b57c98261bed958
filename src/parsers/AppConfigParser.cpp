// The part of `DataParser` that reads the remote configuration.

#include "parsers/ConfigReader.h"
#include "parsers/DataParser.h"

namespace velmora {

namespace {

// These paths start inside a brand's "theme" group, so "general/mainColour" here is not in the
// "general" group that SHARED reads. The type of the target field picks the conversion, so
// changing that type in AppConfigVO also changes how the member is parsed. A single colour may be
// missing, but if the theme lacks one of the groups named here, such as "play", the whole parse
// yields nothing.
constexpr auto THEME = std::to_array<ConfigField<AppConfigVO>>({
    {"general/mainColour", &AppConfigVO::generalMainColour},
    {"general/topBarPrimaryColour", &AppConfigVO::generalTopBarPrimaryColour},
    {"general/headerBkgColour", &AppConfigVO::generalHeaderBkgColour},
    {"general/headerDeselectedFontColour", &AppConfigVO::generalHeaderDeselectedFontColour},
    {"general/headerSelectedFontColour", &AppConfigVO::generalHeaderSelectedFontColour},
    {"general/footerBorderColour", &AppConfigVO::generalFooterBorderColour},
    {"general/footerDeselectedFontColour", &AppConfigVO::generalFooterDeselectedFontColour},
    {"general/footerSelectedFontColour", &AppConfigVO::generalFooterSelectedFontColour},
    {"general/messagePopupMainColour", &AppConfigVO::generalMessagePopupMainColour},
    {"general/messagePopupSecondaryColour", &AppConfigVO::generalMessagePopupSecondaryColour},
    {"general/messagePopupNewColour", &AppConfigVO::generalMessagePopupNewColour},
    {"play/gameQuestionFontColour", &AppConfigVO::playGameQuestionFontColour},
    {"play/gameQuestionBkgColour", &AppConfigVO::playGameQuestionBkgColour},
    {"play/gameQuestionBkgAlpha", &AppConfigVO::playGameQuestionBkgAlpha},
    {"play/gameAnswerBtnBkgColour", &AppConfigVO::playGameAnswerBtnBkgColour},
    {"play/gameAnswerBtnFontColour", &AppConfigVO::playGameAnswerBtnFontColour},
    {"play/gamePopupBkgTopColour", &AppConfigVO::playGamePopupBkgTopColour},
    {"play/gamePopupBkgBottomColour", &AppConfigVO::playGamePopupBkgBottomColour},
    {"play/gameCircleColour", &AppConfigVO::playGameCircleColour},
    {"play/completedHeaderBkgColour1", &AppConfigVO::playCompletedHeaderBkgColour1},
    {"play/completedHeaderBkgColour2", &AppConfigVO::playCompletedHeaderBkgColour2},
    {"play/completedHeaderFontColour", &AppConfigVO::playCompletedHeaderFontColour},
    {"play/completedBtnBkgColour", &AppConfigVO::playCompletedBtnBkgColour},
    {"play/completedBtnFontColour", &AppConfigVO::playCompletedBtnFontColour},
    {"learn/answerUnselectedColour", &AppConfigVO::learnAnswerUnselectedColour},
    {"learn/buttonColour", &AppConfigVO::learnButtonColour},
    {"learn/buttonFontColour", &AppConfigVO::learnButtonFontColour},
    {"home/bkgColour", &AppConfigVO::homeBkgColour},
    {"profile/nameFontColour", &AppConfigVO::profileNameColour},
});

// These paths start at the document's "config" group and are read whether or not a brand was
// found. A row whose field is an ImageItem is stricter than the rest: its path is itself opened as
// a group, so leaving out that picture fails the parse, while a missing text, number or flag does
// not.
constexpr auto SHARED = std::to_array<ConfigField<AppConfigVO>>({
    {"path", &AppConfigVO::path},
    {"timeout", &AppConfigVO::timeout},
    {"npsAPIKey", &AppConfigVO::npsAPIKey},
    {"performAPIKey", &AppConfigVO::performAPIKey},
    {"orderHistoryAPIKey", &AppConfigVO::orderHistoryAPIKey},
    {"statementAPIKey", &AppConfigVO::statementAPIKey},
    {"rewardAPIKey", &AppConfigVO::rewardAPIKey},
    {"engageAPIKey", &AppConfigVO::engageAPIKey},
    {"campaignAPIKey", &AppConfigVO::campaignAPIKey},
    {"multipleVendors", &AppConfigVO::multipleVendors},
    {"general/perform_link", &AppConfigVO::generalPerformLink},
    {"general/perform_claimsale_link", &AppConfigVO::generalPerformClaimSaleLink},
    {"general/perform_claim_link", &AppConfigVO::generalPerformClaimLink},
    {"general/nps_howitworks_link", &AppConfigVO::generalNpsHowItWorksLink},
    {"general/nps_interviewcredits_link", &AppConfigVO::generalNpsInterviewCreditsLink},
    {"general/nps_tc_link", &AppConfigVO::generalNpsTcLink},
    {"general/reward_link", &AppConfigVO::generalRewardLink},
    {"general/orderhistory_link", &AppConfigVO::generalOrderHistoryLink},
    {"general/statement_link", &AppConfigVO::generalStatementLink},
    {"general/privacy_link", &AppConfigVO::generalPrivacyPolicyLink},
    {"general/faq_link", &AppConfigVO::generalFaqLink},
    {"general/tc_link", &AppConfigVO::generalTandCLink},
    {"general/engage_link", &AppConfigVO::generalEngageLink},
    {"general/campaign_link", &AppConfigVO::generalCampaignLink},
    {"general/topBar/heightPerc", &AppConfigVO::generalTopBarHeightPerc},
    {"general/topBar/logo", &AppConfigVO::generalTopBarLogo},
    {"home/bkg", &AppConfigVO::homeBackground},
    {"profile/bkg", &AppConfigVO::profileBkg},
    {"game/typeNPS", &AppConfigVO::gameTypeNPS},
    {"game/typeVelmora", &AppConfigVO::gameTypeVelmora},
    {"learn/course", &AppConfigVO::learnCourseID},
    {"learn/intro", &AppConfigVO::learnIntro},
    {"contact/intro", &AppConfigVO::contactIntro},
    {"play/laneSwitch/gameInfo", &AppConfigVO::playLaneSwitchGameInfo},
    {"play/laneSwitch/historyInfo", &AppConfigVO::playLaneSwitchHistoryInfo},
    {"play/laneSwitch/completeInfo", &AppConfigVO::playLaneSwitchCompleteInfo},
    {"play/SlotMachine/gameInfo", &AppConfigVO::playSlotMachineGameInfo},
    {"play/SlotMachine/historyInfo", &AppConfigVO::playSlotMachineHistoryInfo},
    {"play/SlotMachine/completeInfo", &AppConfigVO::playSlotMachineCompleteInfo},
    {"play/SlotMachine/prizes/title", &AppConfigVO::playPrizesTitle},
    {"play/SlotMachine/prizes/numItemDisplay", &AppConfigVO::playPrizesNumItemDisplay},
});

// Relative to one role's group, so the same rows fill the links of both sales roles.
constexpr auto HOW_IT_WORKS = std::to_array<ConfigField<HowItWorksLinks>>({
    {"perform", &HowItWorksLinks::perform},
    {"learn", &HowItWorksLinks::learn},
    {"play", &HowItWorksLinks::play},
    {"engage", &HowItWorksLinks::engage},
    {"campaign", &HowItWorksLinks::campaign},
});

// The length of playPrizesItem decides how many prizes are read, not the document. Further items
// in the document are ignored, and a missing one clears the shared flag, so the parse fails.
void readPrizes(const ConfigReader& prizes, AppConfigVO& config)
{
    for (int number = 1; PrizeItem & prize : config.playPrizesItem) {
        // The document counts from 1: the first pass reads "item1" and leaves number at 2, so the
        // second reads "item2/path", "item2/filename" and "item2/copy".
        const QString item = "item" + QString::number(number++);
        prize = {prizes.image(item), json::toText(prizes.value(item + "/copy"))};
    }
}

/// Unlike the other pictures, this one may be left out together with its groups.
ImageItem backButton(const ConfigReader& reader)
{
    constexpr QLatin1String PATH{"general/misc/backBtn"};
    // Fetching "general/misc" as a value, not as a group, leaves the flag alone when "misc" is
    // missing; toObject() then gives an empty object and the test is false. Calling image()
    // without this test would open the missing groups and fail the parse.
    const bool present = reader.value("general/misc").toObject().value("backBtn").isObject();
    return present ? reader.image(PATH) : ImageItem();
}

} // namespace

// Fills one record from the brand's theme, the shared rows and the special cases below, and
// returns it only if no required group was missing. The brand is the one selected when the reader
// is made, so a change of brand needs a new parse.
std::optional<AppConfigVO> DataParser::parseAppConfig(const QJsonObject& document)
{
    const ConfigReader reader(document);
    AppConfigVO config;

    config.currentBrandRootFolder = reader.rootFolder();
    // A document without an entry for the selected brand is still accepted: the brand ID and theme
    // fields keep the record's initial values, and the root folder is "default".
    if (const std::optional<ConfigReader> brand = reader.brand()) {
        config.currentBrandID = json::toWholeNumber(brand->value("id"));
        // The brand's reader shares its flag with the outer reader, so a missing "theme" is
        // noticed at the end too.
        brand->group("theme").read(THEME, config);
    }

    // Keeps the brands' files apart: a cacheDir of "cache" becomes "cache/default/" when no brand
    // is found.
    config.cacheDir = json::toText(reader.value("cacheDir")) + '/' + reader.rootFolder() + '/';
    // A missing or mistyped list gives an empty array, so nothing is appended and the parse can
    // still succeed. These folders are taken as written, without the root folder.
    for (const auto& folder : reader.value("prevCacheDir").toArray())
        config.prevCacheDir.append(json::toText(folder));

    reader.read(SHARED, config);
    const ConfigReader howItWorks = reader.group("general/howItWorks");
    howItWorks.group("SalesExecutive").read(HOW_IT_WORKS, config.generalHowItWorksLinkSalesExecutive);
    howItWorks.group("SalesManagersAndAbove")
        .read(HOW_IT_WORKS, config.generalHowItWorksLinkSalesManagerAndAbove);
    readPrizes(reader.group("play/SlotMachine/prizes"), config);
    config.generalMiscBackBtn = backButton(reader);

    // Must come after the last read, because the reads above are what clear the flag. One missing
    // group discards the whole record, so callers do not get a half-filled one.
    return reader.foundEveryGroup() ? std::optional(config) : std::nullopt;
}

} // namespace velmora
