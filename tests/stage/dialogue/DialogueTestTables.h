/*
 * Turns plain rows into the dialogue table the game reads, so a test states just the cells it
 * cares about.
 */
#pragma once
// Publishes small language and dialogue tables for the dialogue's tests.
#include "services/config/tables/DialogueDataTable.h"
#include "stage/data/TableSetup.h"

#include <string>
#include <vector>

namespace DialogueTest {

using StageDataTest::PublishLanguage;

// One dialogue row of chapter 1, stage 4, with every list column present.
struct Row {
    // The defaults describe a silent row on the left; an empty string stands for a cell that is
    // not filled in.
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

// Copies each Row cell by cell into a table row and fixes the stage to "Main", chapter 1, stage 4.
// A test that sets a current stage has to use the same numbers, or its rows are not found.
inline void PublishDialogue(const std::vector<Row>& rows) {
    StageDataTest::PublishRows<DialogueDataTable>(rows, [](TDDialogueData& row, const Row& r) {
        row.StageType = "Main";
        row.Chapter = 1;
        row.StageID = 4;
        row.Group = r.group;
        row.Index = r.index;
        row.Name = r.name;
        row.RoleSprite = r.roleSprite;
        row.Direction = r.direction;
        row.Content = r.content;
        row.Option = r.option;
        row.Jump = r.jump;
        row.Symbol = r.symbol;
        row.Exhibit = r.exhibit;
        row.Proof = r.proof;
        row.ExhibitConsume = r.exhibitConsume;
        row.Tip = r.tip;
        row.Background = r.background;
        row.Command = r.command;
        row.Record = r.record;
    });
}

} // namespace DialogueTest
