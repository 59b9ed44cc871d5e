/*
 * Runs the whole card as two independent tween chains, one for each portrait's parent transform.
 * Opening the panel places both parents at their start points and launches the chains; the
 * right-hand chain alone ends by closing the panel. The atlas is loaded once at init and its
 * loader is held until destruction.
 */
#include "frontend/menus/StartBattlePanel.h"

#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

using Engine::Transform;

void StartBattlePanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("leftRoleImg", leftRoleImg);
    fields.Reference("rightRoleImg", rightRoleImg);
}

void StartBattlePanel::OnPanelInit() {
    resLoader = Vantrel::ResLoader::Allocate();
    const Engine::AssetPtr asset = resLoader->LoadSync("RoleCommonAtlas");
    roleCommonAtlas = asset ? asset->As<Engine::SpriteAtlas>() : nullptr;
}

void StartBattlePanel::OnPanelOpen(const std::vector<std::any>&) {
    SetImageAnim();
}

void StartBattlePanel::SetImageAnim() {
    // The parent is moved, so the image keeps its own offset inside it. A missing image gives
    // null, and that side is skipped.
    Transform* left = leftRoleImg ? leftRoleImg->transform()->parent() : nullptr;
    Transform* right = rightRoleImg ? rightRoleImg->transform()->parent() : nullptr;
    const Engine::Ref<StartBattlePanel> self(this);
    if (left) {
        // Stops a slide left from an earlier opening, which would otherwise go on writing x after
        // the reset below.
        Engine::Tweens::Kill(left);
        left->SetLocalPosition({-kSideX, kLeftY, 0.0f});
        const Engine::Ref<Transform> holder(left);
        Engine::Tweens::LocalMoveX(left, 0.0f, kSlideIn).SetEase(Engine::Ease::OutQuart).OnComplete([holder] {
            if (holder)
                Engine::Tweens::LocalMoveX(holder.get(), kSideX, kPassOn).SetEase(Engine::Ease::Linear);
        });
    }
    if (right) {
        Engine::Tweens::Kill(right);
        right->SetLocalPosition({kSideX, kRightY, 0.0f});
        const Engine::Ref<Transform> holder(right);
        Engine::Tweens::LocalMoveX(right, 0.0f, kSlideIn)
            .SetEase(Engine::Ease::OutQuart)
            .OnComplete([holder, self] {
                if (!holder) return;
                // With the shown constants x runs 750 to 0 in 2 s, then 0 to -750 in 0.3 s, so the
                // close comes about 2.3 s after opening.
                Engine::Tweens::LocalMoveX(holder.get(), -kSideX, kPassOn)
                    .SetEase(Engine::Ease::Linear)
                    .OnComplete([self] {
                        if (self) self->CloseSelfPanel();
                    });
            });
    }
}

void StartBattlePanel::OnDestroy() {
    if (resLoader) resLoader->Recycle2Cache();
    resLoader.reset();
    AbstractPanel::OnDestroy();
}
