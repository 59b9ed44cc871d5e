/*
 * Declares a dialogue row, a conversation made of such rows, and the table that builds the
 * conversations. A row's EndInit derives lists from its raw text columns; the table's AfterEndInit
 * then hands rows to ProcessedDialogueData objects, which callers fetch by chapter, stage and
 * group. Rows are shared by pointer, so a change to one is seen through the table and the
 * conversation alike.
 */
#pragma once
// Dialogue lines, grouped into conversations by chapter, stage and group.
#include "services/config/ConfigRow.h"
#include "services/config/ConfigTable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class TDDialogueData : public Vantrel::ConfigRow<TDDialogueData> {
public:
    static constexpr std::string_view ClassName = "TDDialogueData";

    // Decides whether the row joins a conversation at all: it must be exactly "Main".
    std::optional<std::string> StageType;
    int32_t Chapter = 0;
    int32_t StageID = 0;
    // Rows with the same Group but a different chapter or stage belong to different conversations.
    std::optional<std::string> Group;
    std::optional<std::string> Name;
    std::optional<std::string> RoleSprite;
    std::optional<std::string> Direction;
    std::optional<std::string> Content;
    // Read together with Jump and Symbol by position: the second option takes the second jump and
    // the second symbol.
    std::optional<std::string> Option;
    std::optional<std::string> Jump;
    // Must be unique within a conversation but may repeat across conversations. It is a map key,
    // so gaps and unordered values are fine.
    int32_t Index = 0;
    std::optional<std::string> Command;
    std::optional<std::string> Symbol;
    std::optional<std::string> Exhibit;
    std::optional<std::string> Proof;
    std::optional<std::string> ExhibitConsume;
    std::optional<std::string> Tip;
    std::optional<std::string> Background;
    std::optional<std::string> Sound;
    int32_t Record = 0;

    // Made by EndInit from Option, Jump, Symbol and Exhibit: each non-empty option with its jump row
    // number (in column order) and its symbol, and the non-empty exhibit names.
    std::vector<std::pair<std::string, int32_t>> optionMap;
    // An option beyond the end of the Symbol list has no entry, while one with a blank symbol maps
    // to empty text, so look up with find.
    std::unordered_map<std::string, std::string> symbolMap;
    // Keeps column order and repeats; positions here have no link to the options.
    std::vector<std::string> exhibitList;

    // Appends to the derived members without clearing them, so it must run once per row: a second
    // run would find the first option already taken and throw.
    void EndInit() override;
    static std::span<const Vantrel::ProtoColumn<TDDialogueData>> Columns();
};

inline std::span<const Vantrel::ProtoColumn<TDDialogueData>> TDDialogueData::Columns() {
    // The span returned below points into this array, so it has to outlive the call.
    static constexpr Vantrel::ProtoColumn<TDDialogueData> columns[] = {
        Vantrel::IntColumn<TDDialogueData>(1, "Id", &TDDialogueData::Id),
        Vantrel::TextColumn<TDDialogueData>(2, "StageType", &TDDialogueData::StageType),
        Vantrel::IntColumn<TDDialogueData>(3, "Chapter", &TDDialogueData::Chapter),
        Vantrel::IntColumn<TDDialogueData>(4, "StageID", &TDDialogueData::StageID),
        Vantrel::TextColumn<TDDialogueData>(5, "Group", &TDDialogueData::Group),
        Vantrel::TextColumn<TDDialogueData>(6, "Name", &TDDialogueData::Name),
        Vantrel::TextColumn<TDDialogueData>(7, "RoleSprite", &TDDialogueData::RoleSprite),
        Vantrel::TextColumn<TDDialogueData>(8, "Direction", &TDDialogueData::Direction),
        Vantrel::TextColumn<TDDialogueData>(9, "Content", &TDDialogueData::Content),
        Vantrel::TextColumn<TDDialogueData>(10, "Option", &TDDialogueData::Option),
        Vantrel::TextColumn<TDDialogueData>(11, "Jump", &TDDialogueData::Jump),
        Vantrel::IntColumn<TDDialogueData>(12, "Index", &TDDialogueData::Index),
        Vantrel::TextColumn<TDDialogueData>(13, "Command", &TDDialogueData::Command),
        Vantrel::TextColumn<TDDialogueData>(14, "Symbol", &TDDialogueData::Symbol),
        Vantrel::TextColumn<TDDialogueData>(15, "Exhibit", &TDDialogueData::Exhibit),
        Vantrel::TextColumn<TDDialogueData>(16, "Proof", &TDDialogueData::Proof),
        Vantrel::TextColumn<TDDialogueData>(17, "ExhibitConsume", &TDDialogueData::ExhibitConsume),
        Vantrel::TextColumn<TDDialogueData>(18, "Tip", &TDDialogueData::Tip),
        Vantrel::TextColumn<TDDialogueData>(19, "Background", &TDDialogueData::Background),
        Vantrel::TextColumn<TDDialogueData>(20, "Sound", &TDDialogueData::Sound),
        Vantrel::IntColumn<TDDialogueData>(21, "Record", &TDDialogueData::Record),
    };
    return columns;
}

// One conversation: its rows in file order and by Index.
class ProcessedDialogueData {
public:
    // Starts without rows; AddData supplies them one at a time.
    ProcessedDialogueData(int32_t chapter, int32_t stageID, std::string group, std::string stageType);

    // These four values identify the conversation. AddData does not compare them with the row, so
    // the caller must pick the matching conversation.
    int32_t Chapter = 0;
    int32_t StageID = 0;
    std::string Group;
    std::string StageType;
    // In the order of the AddData calls, which the table makes in file order.
    std::vector<std::shared_ptr<TDDialogueData>> dialogueDataList;
    // Holds the same rows as the list. Add through AddData, since inserting into one container
    // directly would make them disagree.
    std::unordered_map<int32_t, std::shared_ptr<TDDialogueData>> dialogueDataMap;

    // Appends a row not yet held; an Index already taken in the conversation throws ConfigDataError.
    void AddData(const std::shared_ptr<TDDialogueData>& row);
};

class DialogueDataTable : public Vantrel::ConfigTable<DialogueDataTable, TDDialogueData> {
public:
    static constexpr std::string_view ClassName = "DialogueDataTable";

    // Chapter, then StageID, then Group, to the conversation; rows of stage type "Main" only.
    std::unordered_map<
        int32_t,
        std::unordered_map<int32_t, std::unordered_map<std::string, std::shared_ptr<ProcessedDialogueData>>>>
        MainDialogueDataMap;

    // Throws ConfigDataError when two different rows of a conversation share an Index.
    void AfterEndInit() override;

    // Null when the chapter, stage or group has no "Main" rows. The result is the table's own
    // object and is not const, so changes made through it reach later callers.
    std::shared_ptr<ProcessedDialogueData> GetProcessedDialogueData(int32_t chapter, int32_t stageID,
                                                                    const std::string& group) const;
};
