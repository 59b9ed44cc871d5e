/*
 * Fills one pooled clue page, unlocks it and turns it. SetData picks the picture and text pair
 * that fits the clue, sets the locked or unlocked look and borrows icons from the pool it is
 * given. OnClickUnlock later fades that same pair in. Turning scales only body(), so the root's
 * scale stays free for the panel, which hides and shows pages with it. OnReset2Cache has to run
 * between two clues, because it stops the tweens and hands the icons back.
 */
#include "stage/clue/ClueItem.h"

#include "core/Format.h"
#include "core/log/Log.h"
#include "core/pool/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteAtlas.h"
#include "stage/data/PlayerData.h"
#include "stage/flow/StageAnalytics.h"
#include "stage/package/InventoryText.h"
#include "stage/runtime/StageSprites.h"

#include <algorithm>

namespace {

// Changes only the alpha of a copied colour, so the tint set in the layout survives. A null
// graphic is skipped, which lets callers pass optional parts unchecked.
void SetAlpha(Engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    Engine::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}

Engine::Image* ImageOf(Engine::Button* button) {
    return button ? button->gameObject()->GetComponent<Engine::Image>() : nullptr;
}

// Scale 0 hides a button while its object stays active.
void SetScale(Engine::Button* button, float s) {
    if (button) button->transform()->SetLocalScale({s, s, s});
}

Engine::SpritePtr StageSprite(const std::string& name) {
    return StageSprites::CurSA ? StageSprites::CurSA->GetSprite(name) : nullptr;
}

// A missing save, a scene without a list and a key not in the list all count as locked.
bool Unlocked(const TDClue& clue) {
    if (!PlayerData::S) return false;
    const auto& map = PlayerData::S->ClueData.UnlockClueListMap;
    const auto list = map.find(clue.Scene.value_or(""));
    return list != map.end() &&
           std::find(list->second.begin(), list->second.end(), clue.Key.value_or("")) != list->second.end();
}

} // namespace

void ClueItem::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("unlockBtn", unlockBtn);
    fields.Reference("unlockByADBtn", unlockByADBtn);
    fields.Reference("questionImage", questionImage);
    fields.Reference("bottomQuestionParTrans", bottomQuestionParTrans);
    fields.Reference("clueFullImage", clueFullImage);
    fields.Reference("clueNoFullImage", clueNoFullImage);
    fields.Reference("clueFullText", clueFullText);
    fields.Reference("clueNoFullText", clueNoFullText);
}

// Null when the root has no child; the turning methods then do nothing.
Engine::Transform* ClueItem::body() const {
    return transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

void ClueItem::SetData(ClueTable::RowPtr data, Vantrel::GameObjectPool* pool) {
    if (unlockBtn) {
        // A reused page would otherwise collect listeners and run OnClickUnlock several times for
        // one click.
        unlockBtn->onClick().RemoveAllListeners();
        unlockBtn->onClick().AddListener([this] { OnClickUnlock(); });
    }
    tdClue = std::move(data);
    itemPool = pool;
    // A clue with two bottom questions uses the NoFull pair, and one with none uses the full pair.
    // Null data also falls to the full pair.
    const bool hasQuestions = tdClue && !tdClue->BottomQuestionList.empty();
    curClueImage = hasQuestions ? clueNoFullImage : clueFullImage;
    curClueText = hasQuestions ? clueNoFullText : clueFullText;

    if (Engine::Transform* b = body()) {
        // A turn still running would go on writing the scale after the reset below.
        Engine::Tweens::Kill(b);
        b->SetLocalScale(Engine::Vec3::one());
    }
    // Every layer goes clear first, so only those raised further down can show, whatever the last
    // clue left behind.
    SetAlpha(questionImage, 0);
    SetAlpha(clueFullImage, 0);
    SetAlpha(clueNoFullImage, 0);
    for (Engine::Text* text : {clueFullText, clueNoFullText}) {
        if (text) text->SetText("");
        SetAlpha(text, 0);
    }
    // OnClickUnlock fades these images to 0, so a reused page needs them opaque again.
    SetAlpha(ImageOf(unlockBtn), 1);
    SetAlpha(ImageOf(unlockByADBtn), 1);
    if (!tdClue) return;

    if (curClueImage) {
        curClueImage->SetSprite(StageSprite(tdClue->Key.value_or("")));
        // The native size comes from the sprite, so it has to be set after it.
        curClueImage->SetNativeSize();
    }
    if (curClueText) curClueText->SetText(InventoryText::Suit(tdClue->Question.value_or("")));
    // A clue unlocked earlier appears at once, without the fade.
    if (Unlocked(*tdClue)) {
        SetBtnShow(false);
        SetAlpha(curClueImage, 1);
        SetAlpha(curClueText, 1);
    } else {
        SetBtnShow(true);
        SetAlpha(questionImage, 1);
    }

    for (const std::string& question : tdClue->BottomQuestionList) {
        Engine::GameObject* icon = itemPool ? itemPool->Allocate() : nullptr;
        // When the pool has nothing to give, the page is kept with the icons placed so far.
        if (!icon) break;
        icon->transform()->SetParent(bottomQuestionParTrans ? bottomQuestionParTrans : transform(), false);
        icon->transform()->SetLocalScale(Engine::Vec3::one());
        icon->transform()->SetLocalPosition(Engine::Vec3::zero());
        // The picture is the icon's second child. Scene "s1" with question "key" asks the atlas
        // for "Answer_s1_key".
        if (icon->transform()->childCount() > 1)
            if (auto* picture = icon->transform()->GetChild(1)->gameObject()->GetComponent<Engine::Image>())
                picture->SetSprite(StageSprite("Answer_" + tdClue->Scene.value_or("") + "_" + question));
        icon->SetActive(true);
        // Remembered so that OnReset2Cache can give it back to the pool.
        bottomQuestionList.push_back(icon);
    }
    // The block holding the icons sits two levels above their parent and is switched off whole
    // when there are no questions.
    if (bottomQuestionParTrans && bottomQuestionParTrans->parent() &&
        bottomQuestionParTrans->parent()->parent())
        bottomQuestionParTrans->parent()->parent()->gameObject()->SetActive(hasQuestions);
}

// Only unlockBtn follows b; unlockByADBtn is kept at scale 0 in both cases.
void ClueItem::SetBtnShow(bool b) {
    SetScale(unlockBtn, b ? 1.0f : 0.0f);
    SetScale(unlockByADBtn, 0.0f);
}

// The button shrinks to nothing before the rest runs. Without a clue nothing is recorded, faded or
// reported.
void ClueItem::OnClickUnlock() {
    InventoryText::ClickSound();
    SetBtnShow(false);
    if (!tdClue) return;
    const std::string key = tdClue->Key.value_or("");
    if (PlayerData::S) PlayerData::S->ClueData.UnlockData(tdClue->Scene.value_or(""), key);
    for (Engine::Image* image : {questionImage, ImageOf(unlockBtn), ImageOf(unlockByADBtn)})
        if (image) Engine::Tweens::Fade(image, 0.0f, kFade);
    if (curClueImage) Engine::Tweens::Fade(curClueImage, 1.0f, kFade);
    if (curClueText) Engine::Tweens::Fade(curClueText, 1.0f, kFade);
    // Chapter 2, stage 5 and key "k" give "WatchTips_2_5_k".
    StageAnalytics::Send(
        Vantrel::Format("{0}_{1}_{2}_{3}", "WatchTips", tdClue->Chapter, tdClue->StageID, key));
}

// The page folds to its edge, shows the other side, and unfolds to the x scale.
void ClueItem::Turn(float scaleX, bool faceUp) {
    Engine::Transform* b = body();
    if (!b) return;
    // A quick second click replaces the running turn instead of competing with it for the scale.
    Engine::Tweens::Kill(b);
    Engine::Sequence turn = Engine::Tweens::NewSequence();
    // With kTurn at 0.2 each half takes 0.1 s. The face is swapped at scale 0, where the change
    // can't be seen. Body as the target lets Kill(b) stop the whole sequence, callback included.
    turn.Append(Engine::Tweens::ScaleX(b, 0.0f, kTurn * 0.5f))
        .AppendCallback([this, faceUp] { ShowFace(faceUp); })
        .Append(Engine::Tweens::ScaleX(b, scaleX, kTurn * 0.5f))
        .SetTarget(b);
}

void ClueItem::ShowFace(bool shown) {
    Engine::Transform* b = body();
    if (!b) return;
    for (int i = 0; i < b->childCount(); ++i)
        b->GetChild(i)->gameObject()->SetActive(shown);
}

void ClueItem::LieRight() {
    Engine::Transform* b = body();
    if (!b) return;
    // Killed first, or a pending callback could hide the face again after it is shown here.
    Engine::Tweens::Kill(b);
    b->SetLocalScale(Engine::Vec3::one());
    ShowFace(true);
}

void ClueItem::Left2Right() {
    Turn(1.0f, true);
}

void ClueItem::Right2Left() {
    // Turned over to the left, the page shows its blank back.
    Turn(-1.0f, false);
}

// Undoes what SetData and OnClickUnlock leave behind: listeners, fades, a turned body, borrowed
// icons and the table row.
void ClueItem::OnReset2Cache() {
    if (unlockBtn) unlockBtn->onClick().RemoveAllListeners();
    if (unlockByADBtn) unlockByADBtn->onClick().RemoveAllListeners();
    for (Engine::Image* image : {questionImage, clueFullImage, clueNoFullImage, ImageOf(unlockBtn)})
        if (image) Engine::Tweens::Kill(image);
    for (Engine::Text* text : {clueFullText, clueNoFullText})
        if (text) Engine::Tweens::Kill(text);
    LieRight();
    for (Engine::GameObject* icon : bottomQuestionList)
        if (itemPool) itemPool->Recycle(icon);
    bottomQuestionList.clear();
    tdClue.reset();
}

// The copied pointers still name the template's parts and are swapped for the copy's own. A new
// pointer to a part of the layout needs a line here as well as in LayoutFields.
void ClueItem::OnCloned(const Engine::CloneMap& map) {
    unlockBtn = map.Map(unlockBtn);
    unlockByADBtn = map.Map(unlockByADBtn);
    questionImage = map.Map(questionImage);
    bottomQuestionParTrans = map.Map(bottomQuestionParTrans);
    clueFullImage = map.Map(clueFullImage);
    clueNoFullImage = map.Map(clueNoFullImage);
    clueFullText = map.Map(clueFullText);
    clueNoFullText = map.Map(clueNoFullText);
    curClueImage = map.Map(curClueImage);
    curClueText = map.Map(curClueText);
}
