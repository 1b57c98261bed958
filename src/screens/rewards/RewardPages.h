/*
 * Describes the three REWARDS pages as data for SectionPage, under one heading and one tab menu
 * from BaseRewards. A page differs from its neighbours in its link, key, events and selected tab.
 */
#pragma once

// The pages of REWARDS.

#include "screens/SectionPage.h"
#include "ui/HeaderMenus.h"

namespace velmora {

/// The section opens on `Reward`.
class BaseRewards : public SectionPage
{
protected:
    using SectionPage::SectionPage;

private:
    Layout preBuild() override
    {
        // The order of these hooks is the order that tabEvents follows in the pages below:
        // collection, order history, statement.
        return {{"REWARDS", Footer::NONE},
                std::make_unique<RewardHeaderMenu>(
                    tabHook(RewardHeaderMenu::REWARDS_COLLECTION, "rewardCollectionMenuBtnTriggered"),
                    tabHook(RewardHeaderMenu::ORDER_HISTORY, "orderHistoryMenuBtnTriggered"),
                    tabHook(RewardHeaderMenu::STATEMENT, "statementMenuBtnTriggered"), submenuBtnSelected())};
    }
};

class Reward : public BaseRewards
{
public:
    Reward()
        : BaseRewards({.link = &AppConfigVO::generalRewardLink,
                       .key = &AppConfigVO::rewardAPIKey,
                       .homeEvent = "rewardscreen_home",
                       .submenuBtnSelected = RewardHeaderMenu::REWARDS_COLLECTION,
                       .tabEvents = {LIT, "rewardscreen_orderhistory", "rewardscreen_statement"}})
    {}
};

class OrderHistory : public BaseRewards
{
public:
    // LIT is second because this is the middle tab; the events around it lead to the collection on
    // its left and the statement on its right.
    OrderHistory()
        : BaseRewards(
            {.link = &AppConfigVO::generalOrderHistoryLink,
             .key = &AppConfigVO::orderHistoryAPIKey,
             .homeEvent = "orderhistoryscreen_home",
             .submenuBtnSelected = RewardHeaderMenu::ORDER_HISTORY,
             .tabEvents = {"orderhistoryscreen_rewardcollection", LIT, "orderhistoryscreen_statement"}})
    {}
};

class Statement : public BaseRewards
{
public:
    // The brand member is set to null here, where Reward and OrderHistory keep the default of
    // Page. Designated initialisers must follow the order in which Page declares its members, so
    // it has to stay between the key and the home event.
    Statement()
        : BaseRewards(
            {.link = &AppConfigVO::generalStatementLink,
             .key = &AppConfigVO::statementAPIKey,
             .brandMember = nullptr,
             .homeEvent = "statementscreen_home",
             .submenuBtnSelected = RewardHeaderMenu::STATEMENT,
             .tabEvents = {"statementscreen_rewardcollection", "statementscreen_orderhistory", LIT}})
    {}
};

} // namespace velmora
