/*
 * Fills a stage preview from the row passed at opening and keeps that row for the start button.
 * The handlers and the loader are set up once at init, so opening again with another row only
 * replaces the contents. Both prop pictures come from an atlas belonging to the one stage, loaded
 * at each opening with a valid row.
 */
#include "frontend/menus/StagePrePanel.h"

#include "core/Format.h"
#include "core/log/Log.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "frontend/menus/MainStageStart.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/resources/ResLoader.h"
#include "stage/dialogue/DialogueAssets.h"

#include <string>

namespace {

// Shows the prop's picture with its holder, or hides the holder when the stage names no such prop.
void ShowProp(Engine::Image* image, const std::optional<std::string>& prop,
              const Engine::SpriteAtlasPtr& atlas) {
    if (!image) return;
    // An empty name counts as no prop, just like a missing one.
    const bool used = prop && !prop->empty();
    if (Engine::Transform* holder = image->transform()->parent()) holder->gameObject()->SetActive(used);
    // Prop "3" asks for the sprite "Answer_3"; without an atlas the holder is still shown, with a
    // null sprite.
    if (used) image->SetSprite(atlas ? atlas->GetSprite("Answer_" + *prop) : nullptr);
}

} // namespace

void StagePrePanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("preImg", preImg);
    fields.Reference("titleText", titleText);
    fields.Reference("descrpitionText", descrpitionText);
    fields.Reference("mainPropImg", mainPropImg);
    fields.Reference("subPropImg", subPropImg);
    fields.Reference("closeBtn", closeBtn);
    fields.Reference("startBtn", startBtn);
}

void StagePrePanel::OnPanelInit() {
    if (closeBtn) closeBtn->onClick().AddListener([this] { OnClickClose(); });
    if (startBtn) startBtn->onClick().AddListener([this] { OnClickStart(); });
    resLoader = Vantrel::ResLoader::Allocate();
}

void StagePrePanel::OnPanelOpen(const std::vector<std::any>& args) {
    if (args.empty()) return;
    const auto* row = std::any_cast<StageTable::RowPtr>(&args[0]);
    // The first test catches an argument of another type, the second a row pointer that is itself
    // null.
    if (!row || !*row) {
        Vantrel::Log::W("StagePrePanel: the argument is no stage row");
        return;
    }
    // Stored only after both checks, so a bad argument leaves the previous stage in place for the
    // start button.
    tdStage = *row;
    if (titleText)
        titleText->SetText(Vantrel::Format("{0}.{1}", tdStage->Stage, tdStage->Title.value_or("")));
    if (descrpitionText) descrpitionText->SetText(tdStage->Description.value_or(""));
    // Chapter 1, stage 2 loads "StageAtlas1_2".
    const Engine::SpriteAtlasPtr atlas = DialogueAssets::LoadAtlas(
        *resLoader, Vantrel::Format("StageAtlas{0}_{1}", tdStage->Chapter, tdStage->Stage));
    ShowProp(mainPropImg.get(), tdStage->MainProp, atlas);
    ShowProp(subPropImg.get(), tdStage->SubProp, atlas);
}

void StagePrePanel::OnClickStart() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    // The second argument is false here, while the card in the stage list passes true to replay in
    // review mode.
    EnterStage(tdStage, false, "StagePrePanel");
}

void StagePrePanel::OnClickClose() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    // The target is a fixed local x, not a shift, so a second press moves the panel no further.
    Engine::Tweens::LocalMoveX(transform(), Engine::Canvas::canvasSize().x, kCloseTime);
}

void StagePrePanel::OnDestroy() {
    // The loader is handed back and dropped before the base class tears down the panel.
    if (resLoader) resLoader->Recycle2Cache();
    resLoader.reset();
    AbstractPanel::OnDestroy();
}
