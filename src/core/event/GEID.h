// The game's event keys of the bus (0 to 41); the application-level keys are EngineEventID (1000000 and up).
// Member names are data too (guide steps name events by them), so they stand exactly as they are,
// misspellings included.
#pragma once

#include "core/Format.h"
#include "core/event/EngineEventID.h"

#include <string_view>
#include <utility>

namespace Vantrel {

// Numbers the event keys without gaps from 0 to 41, and the table below pairs each key with its
// name as text. The numbers are written out, so moving a line changes no key. A new key needs a
// number of its own and a row in the table.
enum class GEID : int {
    AddItemData = 0,
    DeleteItemData = 1,
    UpdateCurrentItemData = 2,
    UpdateGamingObject = 3,
    SiblingUp = 4,
    SiblingDown = 5,
    ShowTip = 6,
    ShowInit = 7,
    ShowFrameGo = 8,
    GetAnswer = 9,
    RequestAnswerTip = 10,
    CheckPasswordChild = 11,
    GameStart = 12,
    GameStartWithGuide = 13,
    GamePass = 14,
    GameOver = 15,
    GamePause = 16,
    SubtractTime = 17,
    AddTime = 18,
    HPChange = 19,
    StartCountHPTime = 20,
    UpdateShowData = 21,
    UpdateBtnState = 22,
    PostProof = 23,
    JumpScene = 24,
    HideBottomUI = 25,
    AddDialogueData = 26,
    // The table repeats this spelling letter for letter: changing it here alone breaks the build,
    // and changing the text alone makes a search for the old name fail.
    ShowStroyPenTip = 27,
    CurStageAllCollect = 28,
    // Spelled differently from PackageItemUpdate below, so a text search for "Package" misses this
    // key.
    PackgeCountChange = 29,
    PackageItemUpdate = 30,
    AddClue = 31,
    RemoveClue = 32,
    ShowClueBtn = 33,
    HideClueBtn = 34,
    UpdatePropertyShow = 35,
    ResetSavingPotTime = 36,
    OpenAddHPPanel = 37,
    OpenGameOverPanel = 38,
    MapMoveStop = 39,
    AddCoinWithTween = 40,
    // The highest number in use; the next free one is 42.
    WallRunSubHP = 41,
};

// C++ wants a specialization declared before the first use that would instantiate it, so it stands
// right beside the enum.
template <> struct EnumNames<GEID> {
    // The array takes its size from the rows, so the compiler does not notice a missing one. Rows
    // follow the key numbers: entries[12] is GameStart, whose value is 12. The views point at
    // string literals, which live as long as the program.
    static constexpr std::pair<GEID, std::string_view> entries[] = {
        {GEID::AddItemData, "AddItemData"},
        {GEID::DeleteItemData, "DeleteItemData"},
        {GEID::UpdateCurrentItemData, "UpdateCurrentItemData"},
        {GEID::UpdateGamingObject, "UpdateGamingObject"},
        {GEID::SiblingUp, "SiblingUp"},
        {GEID::SiblingDown, "SiblingDown"},
        {GEID::ShowTip, "ShowTip"},
        {GEID::ShowInit, "ShowInit"},
        {GEID::ShowFrameGo, "ShowFrameGo"},
        {GEID::GetAnswer, "GetAnswer"},
        {GEID::RequestAnswerTip, "RequestAnswerTip"},
        {GEID::CheckPasswordChild, "CheckPasswordChild"},
        {GEID::GameStart, "GameStart"},
        {GEID::GameStartWithGuide, "GameStartWithGuide"},
        {GEID::GamePass, "GamePass"},
        {GEID::GameOver, "GameOver"},
        {GEID::GamePause, "GamePause"},
        {GEID::SubtractTime, "SubtractTime"},
        {GEID::AddTime, "AddTime"},
        {GEID::HPChange, "HPChange"},
        {GEID::StartCountHPTime, "StartCountHPTime"},
        {GEID::UpdateShowData, "UpdateShowData"},
        {GEID::UpdateBtnState, "UpdateBtnState"},
        {GEID::PostProof, "PostProof"},
        {GEID::JumpScene, "JumpScene"},
        {GEID::HideBottomUI, "HideBottomUI"},
        {GEID::AddDialogueData, "AddDialogueData"},
        {GEID::ShowStroyPenTip, "ShowStroyPenTip"},
        {GEID::CurStageAllCollect, "CurStageAllCollect"},
        {GEID::PackgeCountChange, "PackgeCountChange"},
        {GEID::PackageItemUpdate, "PackageItemUpdate"},
        {GEID::AddClue, "AddClue"},
        {GEID::RemoveClue, "RemoveClue"},
        {GEID::ShowClueBtn, "ShowClueBtn"},
        {GEID::HideClueBtn, "HideClueBtn"},
        {GEID::UpdatePropertyShow, "UpdatePropertyShow"},
        {GEID::ResetSavingPotTime, "ResetSavingPotTime"},
        {GEID::OpenAddHPPanel, "OpenAddHPPanel"},
        {GEID::OpenGameOverPanel, "OpenGameOverPanel"},
        {GEID::MapMoveStop, "MapMoveStop"},
        {GEID::AddCoinWithTween, "AddCoinWithTween"},
        {GEID::WallRunSubHP, "WallRunSubHP"},
    };
};

} // namespace Vantrel
