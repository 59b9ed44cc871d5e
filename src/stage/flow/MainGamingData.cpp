/*
 * Decides which scene data a main stage plays on and answers lookups about it. SetData is the
 * entry: it clears the previous run's fields, loads the stage atlas, then takes over the save's
 * scene map or reads a new one through GetCurStageDataMap. The lookups depend on the scene name
 * and atlas it leaves behind. The global interface pointers are set elsewhere; the destructor only
 * withdraws them.
 */
#include "stage/flow/MainGamingData.h"

#include "core/Format.h"
#include "core/log/Log.h"
#include "engine/SceneManager.h"
#include "engine/assets/Asset.h"
#include "services/resources/ResLoader.h"
#include "stage/data/PlayerData.h"
#include "stage/data/StageData.h"
#include "stage/data/StageFile.h"
#include "stage/runtime/GameMgr.h"
#include "stage/runtime/StageSprites.h"

namespace {

constexpr const char* kEnterScene = "Enter";
constexpr const char* kTransitionScene = "Transition";

bool InMainScene() {
    return Engine::SceneManager::ActiveSceneName() == "Main";
}

} // namespace

MainGamingData::MainGamingData() : CurSA(std::make_shared<Engine::SpriteAtlas>("", nullptr)) {
}

MainGamingData::~MainGamingData() {
    // Each global is cleared only while it still points here, so an object that has taken over
    // since keeps its place.
    if (StageSprites::CurSA == CurSA.get()) StageSprites::CurSA = nullptr;
    if (IGamingStage::S == this) IGamingStage::S = nullptr;
    if (IGamingScenes::S == this) IGamingScenes::S = nullptr;
}

void MainGamingData::Clear() {
    bReview = false;
    curCase.clear();
    curSceneName.clear();
}

bool MainGamingData::Resumes(const MainStageData& save, const TDStage& row) {
    if (save.CurStageDataMap.empty() || save.CurScene.empty()) return false;
    // The stage in progress is recognised by the chapter and stage stored in its "Enter" scene; a
    // missing or null entry means there is nothing to resume.
    const auto enter = save.CurStageDataMap.find(kEnterScene);
    return enter != save.CurStageDataMap.end() && enter->second && enter->second->Chapter == row.Chapter &&
           enter->second->StageID == row.Stage;
}

bool MainGamingData::WillResume(const TDStage& row, bool review) {
    // Must stay the same test as in SetData: LoadMainStage asks here first whether to keep the
    // found items and clues, and a different answer would reset them for a resumed stage.
    return InMainScene() && !review && PlayerData::S != nullptr && Resumes(PlayerData::S->MainStageData, row);
}

void MainGamingData::SetData(StageRow row, bool review) {
    Clear();
    bReview = review;
    tdStage = std::move(row);
    if (!resLoader) resLoader = Vantrel::ResLoader::Allocate();
    const Engine::AssetPtr atlas =
        resLoader->LoadSync(Vantrel::Format("StageAtlas{0}_{1}", tdStage->Chapter, tdStage->Stage));
    CurSA = atlas ? atlas->As<Engine::SpriteAtlas>() : nullptr;
    // A raw pointer, so it has to follow every change of CurSA; left alone, it could point at an
    // atlas already released.
    StageSprites::CurSA = CurSA.get();

    MainStageData* save = PlayerData::S ? &PlayerData::S->MainStageData : nullptr;
    if (InMainScene() && !review && save != nullptr && Resumes(*save, *tdStage)) {
        // The map is copied but its scenes are shared pointers, so what play changes in a scene
        // changes in the save as well.
        stageMap = SceneMap(save->CurStageDataMap);
        // A save naming a scene the stage does not have resumes at the first scene.
        curSceneName = stageMap.find(save->CurScene) != stageMap.end() ? save->CurScene : kEnterScene;
        return;
    }
    stageMap = GetCurStageDataMap();
    if (InMainScene() && !review && save != nullptr) {
        save->CurStageDataMap = SceneMap(stageMap);
        save->SetDirty();
    }
    curSceneName = kEnterScene;
}

MainGamingData::SceneMap MainGamingData::GetCurStageDataMap() {
    SceneMap map;
    if (!tdStage) return map;
    if (!resLoader) resLoader = Vantrel::ResLoader::Allocate();
    for (const std::string& scene : tdStage->SceneList) {
        std::shared_ptr<StageData> data =
            StageFile::Read(*resLoader, tdStage->Chapter, tdStage->Stage, scene);
        if (!data) {
            Vantrel::Log::E("StageData is null:{0}_{1}_{2}", tdStage->Chapter, tdStage->Stage, scene);
            continue;
        }
        if (scene == kTransitionScene) {
            // The first transition scene ever read fills both fields; a later one moves the
            // current to last. Clear touches neither, so the pair carries over between stages.
            lastTransitionData = curTransitionData ? curTransitionData : data;
            curTransitionData = data;
        }
        // The move comes last because the transition fields above still need the pointer.
        map.insert_or_assign(scene, std::move(data));
    }
    return map;
}

std::shared_ptr<StageData> MainGamingData::CurStageData() const {
    const auto found = stageMap.find(curSceneName);
    // Null also for an empty scene name, as Clear leaves it, or a scene whose file could not be
    // read.
    return found == stageMap.end() ? nullptr : found->second;
}

bool MainGamingData::StageAtlasHas(std::string_view sprite) const {
    return CurSA && CurSA->GetSprite(sprite) != nullptr;
}

bool MainGamingData::PackageAtlasHas(std::string_view sprite) const {
    const Engine::SpriteAtlasPtr& atlas = GameMgr::S().packageAtlas;
    return atlas && atlas->GetSprite(sprite) != nullptr;
}

std::string MainGamingData::curStageType() const {
    return tdStage ? tdStage->Type.value_or("") : std::string();
}
