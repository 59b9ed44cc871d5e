#pragma once
// Publishes small language and dialogue tables for the dialogue's tests.
#include "services/config/tables/DialogueDataTable.h"
#include "services/config/tables/LanguageTable.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace DialogueTest {

inline void PublishLanguage(const std::vector<std::pair<std::string, std::string>>& texts) {
    auto table = std::make_shared<LanguageTable>();
    int id = 0;
    for (const auto& [key, value] : texts) {
        auto row = std::make_shared<TDLanguage>();
        row->Id = ++id;
        row->Key = key;
        row->Value = value;
        table->list.push_back(row);
    }
    table->EndInit();
}

// One dialogue row of chapter 1, stage 4, with every list column present.
struct Row {
    std::string group = "Cellar";
    int index = 0;
    std::string name;
    std::string roleSprite;
    std::string direction = "Left";
    std::string content;
    std::string option;
    std::string jump;
    std::string symbol;
    std::string exhibit;
    std::string proof;
    std::string exhibitConsume;
    std::string tip;
    std::string background;
    std::string command;
    int record = 0;
};

inline void PublishDialogue(const std::vector<Row>& rows) {
    auto table = std::make_shared<DialogueDataTable>();
    int id = 0;
    for (const Row& r : rows) {
        auto row = std::make_shared<TDDialogueData>();
        row->Id = ++id;
        row->StageType = "Main";
        row->Chapter = 1;
        row->StageID = 4;
        row->Group = r.group;
        row->Index = r.index;
        row->Name = r.name;
        row->RoleSprite = r.roleSprite;
        row->Direction = r.direction;
        row->Content = r.content;
        row->Option = r.option;
        row->Jump = r.jump;
        row->Symbol = r.symbol;
        row->Exhibit = r.exhibit;
        row->Proof = r.proof;
        row->ExhibitConsume = r.exhibitConsume;
        row->Tip = r.tip;
        row->Background = r.background;
        row->Command = r.command;
        row->Record = r.record;
        table->list.push_back(row);
    }
    table->EndInit();
}

} // namespace DialogueTest
