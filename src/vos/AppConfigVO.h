#pragma once

#include "vos/ImageItem.h"
#include "vos/UnsetReal.h"

#include <QRgb>
#include <QStringList>

#include <array>

namespace velmora {

/// The how-it-works page of each section, for one group of job roles.
struct HowItWorksLinks {
    QString perform;
    QString learn;
    QString play;
    QString engage;
    QString campaign;
};

/// One entry of the slot machine's prize list.
struct PrizeItem : ImageItem {
    QString copy;
};

/// The app's part of the remote configuration, for one brand. Colours are 0xRRGGBB.
struct AppConfigVO {
    QString path;     ///< The address of the package's folder.
    QString cacheDir; ///< The brand's folder inside this version's cache folder, ending in "/".
    QStringList prevCacheDir;
    int timeout = 0; ///< Seconds.

    int currentBrandID = 0; ///< 0 if the package lacks the selected brand.
    QString currentBrandRootFolder = "default";

    // The page keys are secrets: they go into the addresses of their pages and nowhere else.
    QString npsAPIKey;
    QString performAPIKey;
    QString orderHistoryAPIKey;
    QString statementAPIKey;
    QString rewardAPIKey;
    QString engageAPIKey;
    QString campaignAPIKey;

    bool multipleVendors = false; ///< Not read by the app.

    // The brand's theme.
    QRgb generalMainColour = 0;
    QRgb generalTopBarPrimaryColour = 0;
    QRgb generalHeaderBkgColour = 0;
    QRgb generalHeaderDeselectedFontColour = 0;
    QRgb generalHeaderSelectedFontColour = 0;
    QRgb generalFooterBorderColour = 0;
    QRgb generalFooterDeselectedFontColour = 0;
    QRgb generalFooterSelectedFontColour = 0;
    QRgb generalMessagePopupMainColour = 0;
    QRgb generalMessagePopupSecondaryColour = 0;
    QRgb generalMessagePopupNewColour = 0;
    QRgb playGameQuestionFontColour = 0;
    QRgb playGameQuestionBkgColour = 0;
    double playGameQuestionBkgAlpha = UNSET_REAL;
    QRgb playGameAnswerBtnBkgColour = 0;
    QRgb playGameAnswerBtnFontColour = 0;
    QRgb playGamePopupBkgTopColour = 0;
    QRgb playGamePopupBkgBottomColour = 0;
    QRgb playGameCircleColour = 0;
    QRgb playCompletedHeaderBkgColour1 = 0;
    QRgb playCompletedHeaderBkgColour2 = 0;
    QRgb playCompletedHeaderFontColour = 0;
    QRgb playCompletedBtnBkgColour = 0;
    QRgb playCompletedBtnFontColour = 0;
    QRgb learnAnswerUnselectedColour = 0;
    QRgb learnButtonColour = 0;
    QRgb learnButtonFontColour = 0;
    QRgb homeBkgColour = 0;
    QRgb profileNameColour = 0;

    // The section pages.
    QString generalPerformLink;
    QString generalPerformClaimSaleLink;
    QString generalPerformClaimLink;
    QString generalNpsHowItWorksLink;
    QString generalNpsInterviewCreditsLink;
    QString generalNpsTcLink;
    QString generalRewardLink;
    QString generalOrderHistoryLink;
    QString generalStatementLink;
    QString generalPrivacyPolicyLink;
    QString generalFaqLink;
    QString generalTandCLink;
    QString generalEngageLink;
    QString generalCampaignLink;
    HowItWorksLinks generalHowItWorksLinkSalesExecutive;
    HowItWorksLinks generalHowItWorksLinkSalesManagerAndAbove;

    ImageItem generalMiscBackBtn; ///< Neither loaded nor shown.
    double generalTopBarHeightPerc = UNSET_REAL;
    ImageItem generalTopBarLogo;
    ImageItem homeBackground;
    ImageItem profileBkg;

    QString gameTypeNPS;
    QString gameTypeVelmora;
    int learnCourseID = 0;
    QString learnIntro;
    QString contactIntro;
    QString playLaneSwitchGameInfo;
    QString playLaneSwitchHistoryInfo;
    QString playLaneSwitchCompleteInfo;
    QString playSlotMachineGameInfo;
    QString playSlotMachineHistoryInfo;
    QString playSlotMachineCompleteInfo;
    QString playPrizesTitle;
    int playPrizesNumItemDisplay = 0;
    std::array<PrizeItem, 6> playPrizesItem;
};

} // namespace velmora
