/*
 * Opening fills the slots and the player's inventory in one pass, then starts a chain in which
 * each step launches the next: ShowTitle slides the closed box in, OpenBox swaps in the open box
 * and starts a timer, and Turn2Icon shrinks the pop-up away and closes the panel. The chain's
 * callbacks capture this, so Stop has to end the timer and tweens on reopening, closing and
 * destruction. Items are added at opening, not when the animation ends.
 */
#include "stage/package/ObtainPackagePanel.h"

#include "core/event/EventSystem.h"
#include "core/log/Log.h"
#include "core/timer/Timer.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/tween/Tweens.h"
#include "stage/data/PlayerData.h"
#include "stage/overlay/GamingFrontPanel.h"
#include "stage/package/InventoryText.h"
#include "stage/package/PackageSprites.h"

void ObtainPackagePanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("itemGo", itemGo);
    fields.Reference("itemParTrans", itemParTrans);
    fields.Reference("boxCloseTrans", boxCloseTrans);
    fields.Reference("boxOpenTrans", boxOpenTrans);
    fields.Reference("flyTrans", flyTrans);
    fields.Reference("maskGo", maskGo);
}

void ObtainPackagePanel::OnPanelInit() {
    itemList.clear();
    // Without the template itemList stays empty; OnPanelOpen then still adds the items and plays
    // the box, but has no slot to show them in.
    if (!itemGo) {
        Vantrel::Log::W("ObtainPackagePanel: the layout has no item slot template");
        return;
    }
    itemGo->SetActive(false);
    for (int i = 0; i < kSlots; ++i) {
        Engine::GameObject* slot =
            Engine::Instantiate(*itemGo, itemParTrans ? itemParTrans : transform(), false);
        slot->transform()->SetLocalPosition(Engine::Vec3::zero());
        slot->transform()->SetLocalScale(Engine::Vec3::one());
        itemList.push_back(slot);
    }
}

void ObtainPackagePanel::HideGoList() {
    for (Engine::GameObject* slot : itemList)
        slot->SetActive(false);
}

void ObtainPackagePanel::OnPanelOpen(const std::vector<std::any>& args) {
    // The previous run may have left a pending timer or a flyTrans shrunk to zero, so both are
    // reset before anything is shown.
    Stop();
    if (flyTrans) {
        flyTrans->SetLocalScale(Engine::Vec3::one());
        flyTrans->SetLocalPosition(Engine::Vec3::zero());
    }
    if (maskGo) maskGo->SetActive(true);
    HideGoList();
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a wrong
    // argument still plays the box, with no items.
    const auto* names = args.empty() ? nullptr : std::any_cast<std::vector<std::string>>(&args[0]);
    if (!args.empty() && !names)
        Vantrel::Log::W("ObtainPackagePanel: the argument is not a list of item names");
    if (names) {
        if (static_cast<int>(names->size()) > kSlots)
            Vantrel::Log::W("ObtainPackagePanel: {0} items given, all added, only the first {1} shown",
                            names->size(), kSlots);
        for (int i = 0; i < static_cast<int>(names->size()); ++i) {
            const std::string& name = (*names)[i];
            // With 7 names and 5 slots, i = 5 and i = 6 skip the slot but still reach AddData
            // below. The list size is checked too because it is 0 without a template.
            if (i < std::min(static_cast<int>(itemList.size()), kSlots)) {
                Engine::GameObject* slot = itemList[i];
                if (slot->transform()->childCount() > 0)
                    if (auto* image =
                            slot->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Image>())
                        image->SetSprite(PackageSprites::Get(name));
                if (auto* label = slot->GetComponentInChildren<Engine::Text>(true))
                    label->SetText(InventoryText::ItemName(name));
                slot->SetActive(true);
            }
            if (PlayerData::S) PlayerData::S->PackageData.AddData(name);
        }
    }
    // Sent once after the loop, so listeners run when the whole batch has been added.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::PackageItemUpdate);
    ShowTitle();
}

void ObtainPackagePanel::ShowTitle() {
    if (boxOpenTrans) boxOpenTrans->gameObject()->SetActive(false);
    // With no closed box there is no slide whose completion could call OpenBox, so it is called
    // directly to keep the chain going.
    if (!boxCloseTrans) {
        OpenBox();
        return;
    }
    boxCloseTrans->gameObject()->SetActive(true);
    InventoryText::SetLocalX(boxCloseTrans, -kSlide);
    Engine::Tweens::LocalMoveX(boxCloseTrans, 0.0f, kSlideTime).OnComplete([this] { OpenBox(); });
}

void ObtainPackagePanel::OpenBox() {
    if (boxCloseTrans) boxCloseTrans->gameObject()->SetActive(false);
    if (boxOpenTrans) boxOpenTrans->gameObject()->SetActive(true);
    m_OpenTimer = Vantrel::Timer::S().Post2Really(
        this,
        [this](int) {
            // The id is cleared first because the timer has already fired; Stop must not cancel it
            // when the panel closes.
            m_OpenTimer = -1;
            Turn2Icon();
        },
        kOpenTime);
}

Engine::Transform* ObtainPackagePanel::FindPackageBtn() {
    Engine::Transform* button = GamingFrontPanel::PackageBtnTransform();
    return button && button->gameObject()->activeInHierarchy() ? button : nullptr;
}

void ObtainPackagePanel::Turn2Icon() {
    if (maskGo) maskGo->SetActive(false);
    // Without flyTrans there is no flight to wait for, so the end is announced and the panel
    // closed at once.
    if (!flyTrans) {
        Vantrel::EventSystem::S().Send(Vantrel::GEID::CurStageAllCollect);
        CloseSelfPanel();
        return;
    }
    // The button lies elsewhere in the hierarchy, so its world position is the target; the
    // fallback is a local one.
    if (Engine::Transform* button = FindPackageBtn()) {
        Engine::Tweens::Move(flyTrans, button->position(), kFlyTime);
    } else {
        Vantrel::Log::W("ObtainPackagePanel: no inventory button to fly to; flying to the corner");
        Engine::Tweens::LocalMove(flyTrans, kFallbackEnd, kFlyTime);
    }
    // Move and scale run side by side for the same kFlyTime. Only the scale carries the completion
    // callback, so the event is sent once on either path.
    Engine::Tweens::Scale(flyTrans, Engine::Vec3::zero(), kFlyTime).OnComplete([this] {
        Vantrel::EventSystem::S().Send(Vantrel::GEID::CurStageAllCollect);
        CloseSelfPanel();
    });
}

void ObtainPackagePanel::Stop() {
    if (m_OpenTimer != -1) {
        Vantrel::Timer::S().Cancel(m_OpenTimer);
        m_OpenTimer = -1;
    }
    if (boxCloseTrans) Engine::Tweens::Kill(boxCloseTrans);
    if (flyTrans) Engine::Tweens::Kill(flyTrans);
}

void ObtainPackagePanel::OnPanelClose() {
    Stop();
    HideGoList();
}

void ObtainPackagePanel::OnDestroy() {
    Stop();
}
