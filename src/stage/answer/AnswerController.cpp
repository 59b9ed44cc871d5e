/*
 * Switches one slot between its locked and found looks. SetProp must run first: it empties the
 * marks, loads the picture and stores the parent and position that Back2InitPos restores. The
 * unLock flag and the look are separate, so a caller can record a find at once and change the view
 * later.
 */
#include "stage/answer/AnswerController.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SpriteAtlas.h"
#include "stage/runtime/StageSprites.h"

namespace {

Engine::Image* ImageOf(Engine::Transform* t) {
    return t ? t->gameObject()->GetComponent<Engine::Image>() : nullptr;
}

void SetScale(Engine::Transform* t, float scale) {
    if (t) t->SetLocalScale({scale, scale, scale});
}

} // namespace

void AnswerController::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("getedTrans", getedTrans);
    fields.Reference("getedArrowTrans", getedArrowTrans);
    fields.Reference("lockTrans", lockTrans);
}

// Points the references at the clone's own objects; otherwise a copied slot would go on changing
// the marks and lock of its source.
void AnswerController::OnCloned(const Engine::CloneMap& map) {
    getedTrans = map.Map(getedTrans);
    getedArrowTrans = map.Map(getedArrowTrans);
    lockTrans = map.Map(lockTrans);
    parTrans = map.Map(parTrans);
}

void AnswerController::SetProp(const std::string& scene, const std::string& name) {
    // A pooled slot may come back with full marks from its last use, so the fill starts again at
    // zero.
    for (Engine::Transform* mark : {getedTrans, getedArrowTrans})
        if (Engine::Image* image = ImageOf(mark)) image->SetFillAmount(0.0f);
    SetScale(lockTrans, 1.0f);
    unLock = false;
    initPos = transform()->localPosition();
    parTrans = transform()->parent();
    answerName = "Answer_" + scene + "_" + name;
    Engine::Image* image = GetComponent<Engine::Image>();
    if (image == nullptr) return;
    Engine::SpritePtr sprite = StageSprites::CurSA ? StageSprites::CurSA->GetSprite(answerName) : nullptr;
    if (!sprite) {
        Vantrel::Log::W("AnswerController: the stage atlas has no sprite \"{0}\"", answerName);
        return;
    }
    // The native size follows the sprite, so the sprite has to be set first.
    image->SetSprite(sprite);
    image->SetNativeSize();
}

void AnswerController::ShowMarks() {
    SetScale(getedTrans, 1.0f);
    SetScale(getedArrowTrans, 1.0f);
    SetScale(lockTrans, 0.0f);
}

void AnswerController::SetUnlockView() {
    ShowMarks();
    // The fill runs from its present value, which is zero after SetProp.
    for (Engine::Transform* mark : {getedTrans, getedArrowTrans})
        if (Engine::Image* image = ImageOf(mark)) Engine::Tweens::FillAmount(image, 1.0f, kFillTime);
}

void AnswerController::ShowFound() {
    ShowMarks();
    for (Engine::Transform* mark : {getedTrans, getedArrowTrans})
        if (Engine::Image* image = ImageOf(mark)) {
            // A fill still running would overwrite the full value set next, so it is stopped
            // first.
            Engine::Tweens::Kill(image);
            image->SetFillAmount(1.0f);
        }
}

void AnswerController::Back2InitPos() {
    transform()->SetParent(parTrans, false);
    transform()->SetLocalPosition(initPos);
}
