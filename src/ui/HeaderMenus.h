/*
 * Fixes the labels and their order for the header strip of each section, and hands the callbacks
 * on to `TabStrip` or `BackStrip`, which do the layout and the touch handling. The classes add no
 * state or behaviour of their own. In the tab strips the screen says through `buttonSelected`
 * which tab is lit; in the back strips the title is always the lit item.
 */
#pragma once

// The header strips of the sections: each names its items and nothing more.

#include "ui/HeaderMenu.h"

namespace velmora {

class NPSHeaderMenu : public TabStrip
{
public:
    // The values follow the order of the labels below, so an item can be passed as
    // `buttonSelected`: TC is 2 and lights the third tab. Moving a label means moving its item as
    // well.
    enum Item { HOW_IT_WORKS, INTERVIEWS_CREDITS, TC };

    NPSHeaderMenu(const Callback& howItWorksCallback, const Callback& interviewsCreditsCallback,
                  const Callback& tcCallback, int buttonSelected)
        : TabStrip({{"How It Works", howItWorksCallback},
                    {"Interviews & Credits", interviewsCreditsCallback},
                    {"T&Cs", tcCallback}},
                   buttonSelected)
    {}
};

class InformationHeaderMenu : public TabStrip
{
public:
    // The numbers hold within this strip alone: 1 is FAQ here, but INTERVIEWS_CREDITS in
    // `NPSHeaderMenu`.
    enum Item { PRIVACY_POLICY, FAQ, TC };

    InformationHeaderMenu(const Callback& privacyPolicyCallback, const Callback& faqCallback,
                          const Callback& tcCallback, int buttonSelected)
        : TabStrip({{"Privacy Policy", privacyPolicyCallback}, {"FAQ", faqCallback}, {"T&Cs", tcCallback}},
                   buttonSelected)
    {}
};

class RewardHeaderMenu : public TabStrip
{
public:
    enum Item { REWARDS_COLLECTION, ORDER_HISTORY, STATEMENT };

    RewardHeaderMenu(const Callback& rewardsCollectionCallback, const Callback& orderHistoryCallback,
                     const Callback& statementCallback, int buttonSelected)
        : TabStrip({{"Rewards Collection", rewardsCollectionCallback},
                    {"Order History", orderHistoryCallback},
                    {"Statement", statementCallback}},
                   buttonSelected)
    {}
};

class PerformHeaderMenuExecutives : public TabStrip
{
public:
    enum Item { CLAIM_SALE, CLAIMS };

    // With equal widths both tabs get half the stage, 540 pixels each at 1080, however different
    // their labels are in length.
    PerformHeaderMenuExecutives(const Callback& claimSaleCallback, const Callback& claimsCallback,
                                int buttonSelected)
        : TabStrip({{"Claim a Sale", claimSaleCallback}, {"My Claims", claimsCallback}}, buttonSelected,
                   Widths::Equal)
    {}
};

class PlayHeaderMenu : public TabStrip
{
public:
    // These names do not match the label texts. Position alone ties them together: RUSH_HOUR is 0,
    // the first tab, and SPIN_TO_WIN is 1, the second.
    enum Item { RUSH_HOUR, SPIN_TO_WIN };

    PlayHeaderMenu(const Callback& vudoVoriCallback, const Callback& ruriZuVadCallback, int buttonSelected)
        : TabStrip({{"Vudo Vori", vudoVoriCallback}, {"NPS - Ruri zu Vad", ruriZuVadCallback}},
                   buttonSelected)
    {}
};

class HowItWorksHeaderMenu : public BackStrip
{
public:
    // Continues the numbering of `BackStrip::Item`, where BACK is 0, so the title counts as item
    // 1.
    static constexpr int HOW_IT_WORKS = 1;

    // Here `title` becomes the back label, while the strip's own title is fixed. The label's box
    // is measured in bold but drawn in regular, and centring spreads the difference over both
    // sides.
    HowItWorksHeaderMenu(const Callback& backCallback, const QString& title)
        : BackStrip(backCallback, title, "How it Works",
                    {.measuredIn = Font::Bold, .backAlign = Qt::AlignCenter})
    {}
};

class PlayHistoryHeaderMenu : public BackStrip
{
public:
    static constexpr int HISTORY = 1;

    // The empty style keeps the defaults: the back label is measured in the regular face and
    // aligned left, and the title is not shortened.
    PlayHistoryHeaderMenu(const Callback& backCallback, const QString& gameTitle)
        : BackStrip(backCallback, gameTitle, "Play History", {})
    {}
};

class PlayCreditsHeaderMenu : public BackStrip
{
public:
    static constexpr int CREDITS = 1;

    PlayCreditsHeaderMenu(const Callback& backCallback, const QString& gameTitle)
        : BackStrip(backCallback, gameTitle, "Play Credits", {})
    {}
};

class LearnModuleHeaderMenu : public BackStrip
{
public:
    static constexpr int HISTORY = 1;

    // The other way round from the game strips: the back label is fixed and the name passed in is
    // the title.
    LearnModuleHeaderMenu(const Callback& backCallback, const QString& moduleName)
        : BackStrip(backCallback, "Back", moduleName, {})
    {}
};

class NewsArticleHeaderMenu : public BackStrip
{
public:
    static constexpr int ARTICLE = 1;

    // An article's title can be of any length, so it is cropped with "..." before it is drawn,
    // rather than left to the text field's shrinking alone.
    NewsArticleHeaderMenu(const Callback& backCallback, const QString& articleTitle)
        : BackStrip(backCallback, "Engage", articleTitle, {.measuredIn = Font::Bold, .shortensTitle = true})
    {}
};

} // namespace velmora
