/*
 * Draws an object's sprite per state. A turn finds the state's entry, records the state, then
 * takes the named sprite from the stage atlas. The image found in OnInit is shared by the turns
 * and the reset, so OnInit has to run first.
 */
#include "stage/runtime/ImageController.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SpriteAtlas.h"
#include "stage/data/StageData.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/StageSprites.h"

const ImageChangeData* ImageController::CurrentStateData() const {
    if (!Data()) return nullptr;
    auto it = Data()->AllImageDataMap.find(CurrentState());
    return it == Data()->AllImageDataMap.end() ? nullptr : &it->second;
}

void ImageController::OnInit() {
    m_ShowImg = GetComponent<Engine::Image>();
}

// True when the object's id has a password-wheel or skip-scene entry in the stage data. If the
// base data or the scene group is missing it answers false, so this controller draws.
bool ImageController::SpriteOwnedElsewhere() const {
    const auto* base = GetComponent<BaseController>();
    if (!base || !base->Data() || !DependSceneGroup || !DependSceneGroup->stageData) return false;
    const StageData& stage = *DependSceneGroup->stageData;
    const int id = base->Data()->ID;
    return stage.PasswordChildDataMap.contains(id) || stage.PassSceneDataMap.contains(id);
}

void ImageController::Turn2AppointState(int stateIndex) {
    if (!Data() || SpriteOwnedElsewhere()) return;
    auto it = Data()->AllImageDataMap.find(stateIndex);
    // A state without an entry keeps both the old sprite and the old recorded state.
    if (it == Data()->AllImageDataMap.end()) return;
    SetCurrentState(stateIndex);
    const ImageChangeData& entry = it->second;
    if (m_ShowImg) {
        m_ShowImg->SetSprite(StageSprites::CurSA ? StageSprites::CurSA->GetSprite(entry.ImageName) : nullptr);
        m_ShowImg->SetNativeSize();
    }
    // Added at most once; later states leave it in place until the reset removes it.
    if (entry.bMask && !GetComponent<Engine::Mask>()) gameObject()->AddComponent<Engine::Mask>();
}

void ImageController::OnCacheReset() {
    if (m_ShowImg) m_ShowImg->SetSprite(nullptr);
    if (auto* mask = GetComponent<Engine::Mask>()) gameObject()->RemoveComponent(mask);
    IController::OnCacheReset();
}
