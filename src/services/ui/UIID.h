// UIID: the ids of the panels that can be opened through UIMgr. The values are stable: they key every panel
// map and registration.
#pragma once

#include "core/Format.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace Vantrel {

// Gives each panel a fixed number, used in two forms: UIMgr keys its maps by the enum itself,
// while UIDataTable stores the plain int, so ShopPanel is looked up there as 15. The values run
// from 0 to 31 without a gap, which leaves -1 free as the "no such name" result of PanelName2UIID.
// Zero is a real panel: a default-constructed UIPanelAttribute carries MaskPanel's id. An id alone
// opens nothing; UIMgr finds no panel for it until a record with that id has been added to
// UIDataTable.
enum class UIID : std::int32_t {
    MaskPanel = 0,
    FloatMessagePanel = 1,
    GuideHandPanel = 2,
    GuideTipPanel = 3,
    UIClipPanel = 4,
    UIUnmaskPanel = 5,
    LoadingPanel = 6,
    GamingPanel = 7,
    GamingFrontPanel = 8,
    SettlementPanel = 9,
    SubGameOverPanel = 10,
    MainPanel = 11,
    DialoguePanel = 12,
    SettingPanel = 13,
    CheerPanel = 14,
    ShopPanel = 15,
    SevenDayPanel = 16,
    AddHPPanel = 17,
    SavingPotPanel = 18,
    GamingRewardPanel = 19,
    IntroPanel = 20,
    EvaluatePanel = 21,
    ShieldPanel = 22,
    PassStageMaskPanel = 23,
    StandbyPanel = 24,
    ChapterChoicePanel = 25,
    PackagePanel = 26,
    ObtainPackagePanel = 27,
    StartBattlePanel = 28,
    DrawLinePanel = 29,
    WallRunPanel = 30,
    GameOverToast = 31,
};

// Pairs each of the 32 ids with its own spelling, in value order. The list is written by hand and
// nothing ties it to the enum, so a new or renamed id has to be entered here as well.
template <> struct EnumNames<UIID> {
    static constexpr std::pair<UIID, std::string_view> entries[] = {
        {UIID::MaskPanel, "MaskPanel"},
        {UIID::FloatMessagePanel, "FloatMessagePanel"},
        {UIID::GuideHandPanel, "GuideHandPanel"},
        {UIID::GuideTipPanel, "GuideTipPanel"},
        {UIID::UIClipPanel, "UIClipPanel"},
        {UIID::UIUnmaskPanel, "UIUnmaskPanel"},
        {UIID::LoadingPanel, "LoadingPanel"},
        {UIID::GamingPanel, "GamingPanel"},
        {UIID::GamingFrontPanel, "GamingFrontPanel"},
        {UIID::SettlementPanel, "SettlementPanel"},
        {UIID::SubGameOverPanel, "SubGameOverPanel"},
        {UIID::MainPanel, "MainPanel"},
        {UIID::DialoguePanel, "DialoguePanel"},
        {UIID::SettingPanel, "SettingPanel"},
        {UIID::CheerPanel, "CheerPanel"},
        {UIID::ShopPanel, "ShopPanel"},
        {UIID::SevenDayPanel, "SevenDayPanel"},
        {UIID::AddHPPanel, "AddHPPanel"},
        {UIID::SavingPotPanel, "SavingPotPanel"},
        {UIID::GamingRewardPanel, "GamingRewardPanel"},
        {UIID::IntroPanel, "IntroPanel"},
        {UIID::EvaluatePanel, "EvaluatePanel"},
        {UIID::ShieldPanel, "ShieldPanel"},
        {UIID::PassStageMaskPanel, "PassStageMaskPanel"},
        {UIID::StandbyPanel, "StandbyPanel"},
        {UIID::ChapterChoicePanel, "ChapterChoicePanel"},
        {UIID::PackagePanel, "PackagePanel"},
        {UIID::ObtainPackagePanel, "ObtainPackagePanel"},
        {UIID::StartBattlePanel, "StartBattlePanel"},
        {UIID::DrawLinePanel, "DrawLinePanel"},
        {UIID::WallRunPanel, "WallRunPanel"},
        {UIID::GameOverToast, "GameOverToast"},
    };
};

} // namespace Vantrel
