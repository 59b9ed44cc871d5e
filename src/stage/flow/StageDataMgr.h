// StageDataMgr: starts and ends main stages and side missions, and the restart and exit the in-stage
// settings call.
#pragma once

#include "core/singleton/Singleton.h"
#include "services/config/tables/StageTable.h"
#include "services/config/tables/SubMissionTable.h"

#include <functional>
#include <map>
#include <string>

class StageDataMgr : public Vantrel::Singleton<StageDataMgr> {
public:
    // Starts the main stage of the row: refused without HP (a floating message; after a passed stage also
    // back to the title) and for chapters beyond 2 (CheerPanel). Resumes the save's stage in progress when
    // it is this row's, else reads the stage afresh; opens the in-stage panels and starts play.
    void LoadMainStage(StageTable::RowPtr row, bool review);
    // After the stage passed: recycles its inventory items; in review mode records it and opens the title,
    // otherwise moves the save on to the next stage and opens the stage transition (CheerPanel beyond
    // chapter 2).
    void MainGameOver();
    // Builds the game of a side-mission row: opens its panel and adds its system to SystemMgr. False (and
    // logged by the starter) when the game cannot be built.
    using SubmissionStarter = std::function<bool(const SubMissionTable::RowPtr& row)>;
    // The starter of the rows whose StageType is `stageType`; a later one replaces it.
    void RegisterSubmissionStarter(const std::string& stageType, SubmissionStarter starter);

    // Closes every panel, resets the play and the side mission, then builds the row's game through the
    // starter of its StageType, counts a free play of the row and starts the game. A type without a starter,
    // or a game that cannot be built, is logged and leads to the title.
    void LoadSubmissionStage(SubMissionTable::RowPtr row);
    // Plays the side mission being played again: the add-HP offer on top once the row's free plays are used
    // up, otherwise every panel closed and the row started anew.
    void RestartSubmissionStage();
    void SubGameOver();

    // Plays the current main stage again from its files (the save's stage in progress is emptied unless in
    // review mode).
    void RestartMainStage();
    // Leaves the stage for the title screen; the scene shown is recorded as the one to resume at unless in
    // review mode.
    void ExitToTitle();

    // Records the scene shown as the one to resume at, unless no main stage is played or it is reviewed;
    // in every case the save is marked changed, so that the coming write stores it.
    static void RecordCurScene();
    // Writes the save now, as at a pause: the player's progress reached a point worth keeping through a
    // crash (a stage passed, a scene change completed).
    static void SaveProgress();
    // Stage play ends with the run: the stage seams are cleared and the game manager (its loaders and
    // atlases), this manager and the HP clock are disposed, so that the next run starts them afresh.
    static void Shutdown();
    // Makes the game manager's main stage the one the scene panels, the clue table and the save read.
    static void InstallStageSeams();

private:
    friend class Vantrel::Singleton<StageDataMgr>;
    StageDataMgr() = default;

    std::map<std::string, SubmissionStarter> m_SubmissionStarters;
};
