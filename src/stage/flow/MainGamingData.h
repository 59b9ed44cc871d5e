// MainGamingData: the main stage being played: its stage row, its scenes by name (read afresh from the stage
// scene files or shared with the save's stage in progress), the scene shown and the stage atlas.
#pragma once

#include "engine/ui/SpriteAtlas.h"
#include "services/config/tables/StageTable.h"
#include "stage/data/GamingStage.h"
#include "stage/panels/IGamingScenes.h"

#include <memory>
#include <string>

namespace Vantrel {
class ResLoader;
}
class MainStageData;

class MainGamingData : public IGamingStage, public IGamingScenes {
public:
    using StageRow = StageTable::RowPtr;

    MainGamingData();
    ~MainGamingData() override;

    // Holds every stage atlas loaded for play; made on the first SetData.
    std::shared_ptr<Vantrel::ResLoader> resLoader;
    bool bReview = false;
    StageRow tdStage;
    SceneMap stageMap;
    std::string curSceneName;
    std::shared_ptr<StageData> lastTransitionData;
    std::shared_ptr<StageData> curTransitionData;
    // The stage atlas "StageAtlas{chapter}_{stage}"; null when the stage has none.
    Engine::SpriteAtlasPtr CurSA;
    std::string curCase;

    bool BReview() const { return bReview; }
    const std::shared_ptr<StageData>& LastTransitionData() const { return lastTransitionData; }
    const std::shared_ptr<StageData>& CurTransitionData() const { return curTransitionData; }
    const std::string& CurCase() const { return curCase; }
    void SetCurCase(const std::string& text) { curCase = text; }

    // Prepares the scene map of the row: read afresh in review mode and outside the scene "Main" (the save
    // untouched); resumed from the save when its stage in progress is this row's; otherwise read afresh and
    // made the save's stage in progress, starting at "Enter".
    void SetData(StageRow row, bool review);
    // Whether SetData(row, review) would resume the save's stage in progress.
    static bool WillResume(const TDStage& row, bool review);
    // The scenes of the row's scene list read from their stage scene files (the stage folder's first, then
    // the package's); an unreadable one is logged and left out.
    SceneMap GetCurStageDataMap();
    void Clear();

    // IGamingStage / IGamingScenes.
    std::string CurScene() const override { return curSceneName; }
    std::shared_ptr<StageData> CurStageData() const override;
    bool StageAtlasHas(std::string_view sprite) const override;
    bool PackageAtlasHas(std::string_view sprite) const override;
    SceneMap& stageDataMap() override { return stageMap; }
    std::string curScene() const override { return curSceneName; }
    void SetCurScene(const std::string& scene) override { curSceneName = scene; }
    std::string curStageType() const override;

private:
    static bool Resumes(const MainStageData& save, const TDStage& row);
};
