/*
 * Fills the panel with pooled cells from the player's inventory and runs in view or choice mode,
 * as the first argument says. A click on a cell reaches OnClickItem, which unselects the previous
 * cell and stores curItem and curTDPackage; the description, the detail picture and the PostProof
 * event all work from that row. The box opens and closes frame by frame through boxTween, whose
 * callbacks capture this, so KillTweens runs before each new animation, on closing and on
 * destruction. Cells go back to the pool on closing and before a refill.
 */
#include "stage/package/PackagePanel.h"

#include "core/event/EventSystem.h"
#include "core/log/Log.h"
#include "core/pool/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "services/resources/ResLoader.h"
#include "stage/data/PlayerData.h"
#include "stage/package/InventoryText.h"
#include "stage/package/PackageItem.h"
#include "stage/package/PackageSprites.h"

namespace {
constexpr float kPrompt = 0.2f;
constexpr float kSlideTime = 0.2f;
constexpr float kBoxWait = 0.1f;
constexpr float kDetail = 0.2f;
constexpr float kShakeNear = 10.0f;
constexpr float kShakeFar = 20.0f;
constexpr float kShakeStep = 0.07f;

void SetShown(Engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

// Child order is kept, because the box animations use it as their frame order.
std::vector<Engine::Transform*> ChildrenOf(Engine::Transform* root) {
    std::vector<Engine::Transform*> out;
    if (!root) return out;
    for (int i = 0; i < root->childCount(); ++i)
        out.push_back(root->GetChild(i));
    return out;
}

} // namespace

void PackagePanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("backBtn", backBtn);
    fields.Reference("choiceBtn", choiceBtn);
    fields.Reference("detailBtn", detailBtn);
    fields.Reference("itemPar", itemPar);
    fields.Reference("showImg", showImg);
    fields.Reference("decriptionText", decriptionText);
    fields.Reference("nameText", nameText);
    fields.Reference("questionBGText", questionBGText);
    fields.Reference("questionText", questionText);
    fields.Reference("detailBGImg", detailBGImg);
    fields.Reference("detailImg", detailImg);
    fields.Reference("closeDetailBtn", closeDetailBtn);
    fields.Reference("packageItemTemplate", packageItemTemplate);
    fields.Reference("boxOpenRoot", boxOpenRoot);
    fields.Reference("boxCloseRoot", boxCloseRoot);
    fields.Field("boxInterval", boxInterval);
    fields.Field("boxIndex", boxIndex);
    fields.Field("boxPlayCount", boxPlayCount);
}

void PackagePanel::OnPanelInit() {
    // The resting position is recorded once, before a shake can move the button; later resets and
    // shakes start from it.
    if (choiceBtn) choiceBtnInitPos = choiceBtn->transform()->localPosition();
    // Listeners are added here and not in OnPanelOpen, so reopening the panel does not stack them.
    if (backBtn) backBtn->onClick().AddListener([this] { OnClickBack(); });
    if (detailBtn) detailBtn->onClick().AddListener([this] { OnClickDetail(); });
    if (choiceBtn) choiceBtn->onClick().AddListener([this] { OnClickChoice(); });
    if (closeDetailBtn) closeDetailBtn->onClick().AddListener([this] { OnClickCloseDetail(); });
    resLoader = Vantrel::ResLoader::Allocate();
    if (!packageItemTemplate) Vantrel::Log::W("PackagePanel: the layout has no item cell template");
    // The template stays inactive; Place activates a cell once it has been filled.
    if (packageItemTemplate) packageItemTemplate->SetActive(false);
    packagePool = std::make_unique<Vantrel::GameObjectPool>();
    packagePool->InitPool("PackagePool", packageItemTemplate, transform(), kPoolMax, kPoolInit);
    packageItemList.clear();
    boxOpenList = ChildrenOf(boxOpenRoot);
    boxCloseList = ChildrenOf(boxCloseRoot);
    boxTween = Engine::Tweens::NewSequence();
}

void PackagePanel::OnPanelOpen(const std::vector<std::any>& args) {
    // No argument, or one that is not a bool, leaves this null and gives view mode.
    const bool* choice = args.empty() ? nullptr : std::any_cast<bool>(&args[0]);
    if (!args.empty() && !choice)
        Vantrel::Log::W("PackagePanel: the first argument is not a bool; view mode");
    m_ChoiceMode = choice && *choice;
    SetShown(choiceBtn, m_ChoiceMode);

    Engine::Transform* plate = questionBGText ? questionBGText->transform() : nullptr;
    if (plate) {
        Engine::Tweens::Kill(plate);
        // Scale zero hides the prompt plate, and it grows back only when a valid text is passed,
        // so an old prompt does not reappear.
        plate->SetLocalScale(Engine::Vec3::zero());
    }
    if (args.size() > 1) {
        const auto* prompt = std::any_cast<std::string>(&args[1]);
        if (!prompt) {
            Vantrel::Log::W("PackagePanel: the prompt is not a text");
        } else {
            if (questionBGText) questionBGText->SetText(*prompt);
            if (questionText) questionText->SetText(*prompt);
            if (plate) Engine::Tweens::Scale(plate, Engine::Vec3::one(), kPrompt);
        }
    }

    // Old cells are returned first so that the loop below can reuse them. The selection is dropped
    // as well, or the first OnClickItem could unselect a cell that now shows another item.
    ReturnCells();
    curItem.reset();
    curTDPackage.reset();
    SetShown(showImg, false);
    SetShown(decriptionText, false);
    SetShown(nameText, false);
    SetShown(detailBtn, false);
    const auto table = PackageTable::S();
    for (const std::string& name :
         PlayerData::S ? PlayerData::S->PackageData.PackageList : std::vector<std::string>{}) {
        PackageTable::RowPtr row = table ? table->GetDataBySpriteName(name) : nullptr;
        // An item without a row is skipped and the rest still appear, whereas a cell that cannot
        // be made ends the loop.
        if (!row) {
            Vantrel::Log::W("PackagePanel: the item {0} has no package row; not shown", name);
            continue;
        }
        Engine::GameObject* go = packagePool->Allocate();
        auto* cell = go ? go->GetComponent<PackageItem>() : nullptr;
        if (!cell) {
            Vantrel::Log::W("PackagePanel: no item cell can be made");
            if (go) packagePool->Recycle(go);
            break;
        }
        cell->Place(itemPar ? itemPar : transform(), row,
                    [this](PackageItem* item, const Engine::SpritePtr& sprite,
                           const PackageTable::RowPtr& tdPackage) { OnClickItem(item, sprite, tdPackage); });
        packageItemList.emplace_back(cell);
    }
    // The first item is selected through the same path as a click, which brings back the picture
    // and texts hidden above. With no cells they stay hidden.
    if (!packageItemList.empty() && packageItemList.front()) packageItemList.front()->OnClickChoice();

    SetShown(backBtn, !m_ChoiceMode);
    // This has to follow both the line above, which hides the button in choice mode, and the
    // filling of the cells, whose number it tests.
    SuitBackButton();
    if (detailBGImg) {
        Engine::Tweens::Kill(detailBGImg->transform());
        detailBGImg->transform()->SetLocalScale(Engine::Vec3::zero());
    }
    if (choiceBtn) {
        // The shake is stopped before the position is reset, as it would otherwise keep moving the
        // button.
        btnSequence.Kill();
        choiceBtn->transform()->SetLocalPosition(choiceBtnInitPos);
    }
    PlayOpenAnim();
}

void PackagePanel::SuitBackButton() {
    // With nothing to choose in choice mode, the back button gives the player a way out.
    if (m_ChoiceMode && packageItemList.empty()) SetShown(backBtn, true);
}

void PackagePanel::ReturnCells() {
    for (const auto& cell : packageItemList)
        if (cell) packagePool->Recycle(cell->gameObject());
    // The list is cleared with the return, so the panel keeps no reference to a cell that the pool
    // may hand out again.
    packageItemList.clear();
}

void PackagePanel::KillTweens() {
    boxTween.Kill();
    // The delayed calls carry this as their target and are stopped here; the slides run on the
    // frames themselves, which the loops below cover.
    Engine::Tweens::Kill(this);
    for (Engine::Transform* frame : boxOpenList)
        Engine::Tweens::Kill(frame);
    for (Engine::Transform* frame : boxCloseList)
        Engine::Tweens::Kill(frame);
}

// Shows one frame for boxInterval, hides it and calls itself for the next, counting playCount down
// only when the index wraps. With 3 frames, index 0 and playCount 2 it shows 0, 1, 2, 0, 1, 2 and
// then calls done; starting at index 1, the first round is just 1, 2. The list is captured by
// reference, so it must stay alive and unchanged while the animation runs.
void PackagePanel::Carousel(const std::vector<Engine::Transform*>& list, int index, int playCount,
                            std::function<void()> done) {
    // With no usable frame, done is still called at once, so a closing panel does not wait for an
    // animation that cannot run.
    if (list.empty() || index < 0 || index >= static_cast<int>(list.size())) {
        boxTween = Engine::Tween();
        if (done) done();
        return;
    }
    // At the start of a round this also hides the frame that the caller left visible.
    if (index == 0)
        for (Engine::Transform* frame : list)
            frame->gameObject()->SetActive(false);
    if (playCount <= 0) {
        boxTween = Engine::Tween();
        if (done) done();
        return;
    }
    list[index]->gameObject()->SetActive(true);
    boxTween = Engine::Tweens::DelayedCall(boxInterval, [this, &list, index, playCount, done] {
                   list[index]->gameObject()->SetActive(false);
                   const int count = static_cast<int>(list.size());
                   // With 3 frames, index 2 gives 2 + 1 == 3, so one round is used up and the next
                   // index is 0.
                   const int left = index + 1 == count ? playCount - 1 : playCount;
                   Carousel(list, (index + 1) % count, left, done);
               }).SetTarget(this);
}

void PackagePanel::PlayOpenAnim() {
    KillTweens();
    for (Engine::Transform* frame : boxOpenList)
        frame->gameObject()->SetActive(false);
    if (boxOpenList.empty()) return;
    Engine::Transform* first = boxOpenList.front();
    first->gameObject()->SetActive(true);
    // The first frame starts kSlide to the left, slides in for 0.2 s and rests for 0.1 s before
    // the frames play.
    InventoryText::SetLocalX(first, -kSlide);
    boxTween = Engine::Tweens::LocalMoveX(first, 0.0f, kSlideTime).OnComplete([this] {
        boxTween = Engine::Tweens::DelayedCall(kBoxWait, [this] {
                       Carousel(boxOpenList, boxIndex, boxPlayCount,
                                [this] { boxOpenList.back()->gameObject()->SetActive(true); });
                   }).SetTarget(this);
    });
}

void PackagePanel::PlayCloseAnim() {
    KillTweens();
    for (Engine::Transform* frame : boxCloseList)
        frame->gameObject()->SetActive(false);
    // Opening without frames can simply stop, but closing must still reach CloseSelfPanel.
    if (boxCloseList.empty()) {
        CloseSelfPanel();
        return;
    }
    boxCloseList.front()->gameObject()->SetActive(true);
    Carousel(boxCloseList, boxIndex, boxPlayCount, [this] {
        Engine::Transform* last = boxCloseList.back();
        last->gameObject()->SetActive(true);
        // The last frame rests for 0.1 s and slides out to the left; the panel closes only when
        // that slide is complete.
        boxTween = Engine::Tweens::DelayedCall(kBoxWait, [this, last] {
                       boxTween = Engine::Tweens::LocalMoveX(last, -kSlide, kSlideTime).OnComplete([this] {
                           CloseSelfPanel();
                       });
                   }).SetTarget(this);
    });
}

void PackagePanel::OnClickItem(PackageItem* item, const Engine::SpritePtr& sprite,
                               const PackageTable::RowPtr& tdPackage) {
    // The cell has already highlighted itself when this runs, so clicking the selected cell again
    // must not unselect it.
    if (PackageItem* previous = curItem.get(); previous && previous != item) previous->SetUnChoice();
    // The row is stored before UpdateChoice, which takes the texts and the detail button's state
    // from it.
    curTDPackage = tdPackage;
    curItem = item;
    UpdateChoice(sprite);
}

void PackagePanel::UpdateChoice(const Engine::SpritePtr& sprite) {
    SetShown(showImg, true);
    SetShown(decriptionText, true);
    if (showImg) showImg->SetSprite(sprite);
    if (decriptionText)
        decriptionText->SetText(curTDPackage ? InventoryText::Suit(curTDPackage->Details.value_or("")) : "");
    SetShown(nameText, true);
    if (nameText) nameText->SetText(curTDPackage ? InventoryText::Suit(curTDPackage->Name.value_or("")) : "");
    // The detail button appears only for a row whose Picture is 1; without a row it is hidden.
    SetShown(detailBtn, curTDPackage && curTDPackage->Picture == 1);
}

void PackagePanel::OnClickDetail() {
    if (!curTDPackage || !detailImg || !detailBGImg) return;
    // A row whose sprite is "lamp" shows the picture "Detail_lamp".
    detailImg->SetSprite(PackageSprites::Get("Detail_" + curTDPackage->Sprite.value_or("")));
    // The native size must be set before the frame copies sizeDelta, or the frame would take the
    // size of the previous picture.
    detailImg->SetNativeSize();
    if (auto* frame = detailBGImg->gameObject()->rectTransform();
        frame && detailImg->gameObject()->rectTransform())
        frame->SetSizeDelta(detailImg->gameObject()->rectTransform()->sizeDelta());
    // A closing tween may still be running and would pull the scale back toward zero.
    Engine::Tweens::Kill(detailBGImg->transform());
    Engine::Tweens::Scale(detailBGImg->transform(), Engine::Vec3::one(), kDetail)
        .SetEase(Engine::Ease::Linear);
}

void PackagePanel::OnClickCloseDetail() {
    if (!detailBGImg) return;
    Engine::Tweens::Kill(detailBGImg->transform());
    Engine::Tweens::Scale(detailBGImg->transform(), Engine::Vec3::zero(), kDetail)
        .SetEase(Engine::Ease::Linear);
}

void PackagePanel::OnClickChoice() {
    // With nothing selected the click is ignored, without sound or event.
    if (!curTDPackage) return;
    InventoryText::ClickSound();
    // The panel does not judge the proof and stays open here; it only sends the selected row.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::PostProof, {curTDPackage});
}

void PackagePanel::ClickErrorShake() {
    // After a wrong choice the back button is shown, so the player can leave a panel opened in
    // choice mode.
    SetShown(backBtn, true);
    if (!choiceBtn) return;
    btnSequence.Kill(true);
    Engine::Transform* t = choiceBtn->transform();
    // The shake starts from the recorded position, not the current one, so repeated errors cannot
    // shift the button.
    t->SetLocalPosition(choiceBtnInitPos);
    const float x = choiceBtnInitPos.x;
    btnSequence = Engine::Tweens::NewSequence();
    // From x = 0 the button goes to 10, then -20, then 0, in 0.07 + 0.14 + 0.07 = 0.28 s.
    btnSequence.Append(Engine::Tweens::LocalMoveX(t, x + kShakeNear, kShakeStep))
        .Append(Engine::Tweens::LocalMoveX(t, x - kShakeFar, kShakeStep * 2))
        .Append(Engine::Tweens::LocalMoveX(t, x, kShakeStep))
        .SetEase(Engine::Ease::Linear)
        .SetTarget(t);
}

void PackagePanel::OnClickBack() {
    InventoryText::ClickSound();
    // Choice mode closes at once; view mode plays the closing box first and closes at its end.
    if (m_ChoiceMode) {
        CloseSelfPanel();
        return;
    }
    PlayCloseAnim();
}

void PackagePanel::OnPanelClose() {
    KillTweens();
    btnSequence.Kill();
    // The shake may have been stopped midway, so the button is put back for the next opening.
    if (choiceBtn) choiceBtn->transform()->SetLocalPosition(choiceBtnInitPos);
    ReturnCells();
    curItem.reset();
    curTDPackage.reset();
}

void PackagePanel::OnDestroy() {
    // Pending callbacks capture this and must not run once the panel is gone.
    KillTweens();
    btnSequence.Kill();
}
