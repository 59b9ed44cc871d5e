// AnaDefine: the names of the analytics events. Each value equals its name, but for AD_IMPRESSION; senders
// join a name with its context ("{0}_{1}_{2}": name, chapter, stage) and pass the joined text as the event
// id.
#pragma once

struct AnaDefine {
    static constexpr const char* SkipDialogue = "SkipDialogue";
    static constexpr const char* EnterStage = "EnterStage";
    static constexpr const char* PassStage = "PassStage";
    static constexpr const char* RestartStage = "RestartStage";
    static constexpr const char* ExitStage = "ExitStage";
    static constexpr const char* GetAnswer = "GetAnswer";
    static constexpr const char* ClickTips_Scene = "ClickTips_Scene";
    static constexpr const char* WatchTips = "WatchTips";
    static constexpr const char* WatchTipsByAD = "WatchTipsByAD";
    static constexpr const char* WatchTipsByADSuccess = "WatchTipsByADSuccess";
    static constexpr const char* ClickExhibitError = "ClickExhibitError";
    static constexpr const char* ClickTime_Main = "ClickTime_Main";
    static constexpr const char* ClickItem_Main = "ClickItem_Main";
    static constexpr const char* AD_Tips_Main = "AD_Tips_Main";
    static constexpr const char* AD_Reward_Gaming = "AD_Reward_Gaming";
    static constexpr const char* AD_Reward_SavingPot = "AD_Reward_SavingPot";
    static constexpr const char* AD_AddHP_Main = "AD_AddHP_Main";
    // The advert revenue events, sent straight to the app-analytics service.
    static constexpr const char* AD_IMPRESSION = "ad_impression";
    static constexpr const char* Ad_Impression_Revenue = "Ad_Impression_Revenue";
    static constexpr const char* Total_Ads_Revenue_001 = "Total_Ads_Revenue_001";
    static constexpr const char* Buy_ByMoney = "Buy_ByMoney";
    static constexpr const char* Buy_ByCoin = "Buy_ByCoin";
    static constexpr const char* Buy_ByAD = "Buy_ByAD";
    static constexpr const char* Achievement_Rewarded = "Achievement_Rewarded";
};
