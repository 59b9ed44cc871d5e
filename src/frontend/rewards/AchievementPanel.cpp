/*
 * Lists one chapter's parts and grows out of the point it was opened from. Init creates two pools,
 * one for part views and one for the item rows that all part views share. Each opening rebuilds
 * the list if the chapter changed, refreshes every view and plays the tween. The close button just
 * shrinks the panel back, so the built list is kept for the next opening.
 */
#include "frontend/rewards/AchievementPanel.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "frontend/rewards/AchievementComponent.h"
#include "frontend/rewards/AchievementPart.h"
#include "frontend/rewards/RewardCalls.h"
#include "services/resources/ResLoader.h"
#include "stage/dialogue/DialogueAssets.h"

#include <optional>
#include <string>

namespace {

void Click() {
    RewardCalls::PlayClick();
}

// The chapter of the open argument: an int, or a whole float.
std::optional<int> ChapterOf(const std::any& arg) {
    // any_cast on a pointer matches the exact type and gives null otherwise, so each type is tried
    // in turn. Both 2.0f and 2.0 give 2; a fraction is cut off.
    if (const int* value = std::any_cast<int>(&arg)) return *value;
    if (const float* value = std::any_cast<float>(&arg)) return static_cast<int>(*value);
    if (const double* value = std::any_cast<double>(&arg)) return static_cast<int>(*value);
    return std::nullopt;
}

} // namespace

void AchievementPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("closeBtn", closeBtn);
    fields.Reference("partTransPar", partTransPar);
}

void AchievementPanel::OnPanelInit() {
    if (closeBtn) closeBtn->onClick().AddListener([this] { OnClickClose(); });
    partList.clear();
    // LoadTemplate dereferences the loader, so it has to exist before either pool is set up.
    resLoader = Vantrel::ResLoader::Allocate();
    achievementPool = std::make_shared<Vantrel::GameObjectPool>();
    achievementPool->InitPool("AchievementPool", LoadTemplate("AchievementItem"), nullptr, kItemPoolMax,
                              kItemPoolInit);
    partPool = std::make_shared<Vantrel::GameObjectPool>();
    partPool->InitPool("PartPool", LoadTemplate("PartItem"), nullptr, kPartPoolMax, kPartPoolInit);
}

void AchievementPanel::OnPanelOpen(const std::vector<std::any>& args) {
    if (args.empty()) return;
    const std::optional<int> chapter = ChapterOf(args[0]);
    // The start point is optional; when it is absent or of another type, the panel grows from the
    // local origin.
    const Engine::Vec3* start = args.size() > 1 ? std::any_cast<Engine::Vec3>(&args[1]) : nullptr;
    if (!chapter) {
        Vantrel::Log::W("AchievementPanel: the first open argument is no chapter");
        return;
    }
    // Opening the same chapter again reuses its views instead of recycling and filling them anew.
    if (*chapter != lastChapter) {
        Rebuild(*chapter);
        lastChapter = *chapter;
    }
    // Also runs without a rebuild, because counts and claims may have changed since the views were
    // last drawn.
    for (const Engine::Ref<AchievementPart>& part : partList)
        if (part) part->UpdateData();
    Click();
    // Remembered as a member because OnClickClose moves the panel back to this point.
    initPos = start ? *start : Engine::Vec3{};
    Engine::Transform* t = transform();
    // A closing tween may still be running; left alive, it would pull position and scale against
    // the opening one.
    Engine::Tweens::Kill(t);
    t->SetLocalPosition(initPos);
    t->SetLocalScale(Engine::Vec3{0, 0, 0});
    Engine::Tweens::LocalMove(t, Engine::Vec3{}, kTweenTime);
    Engine::Tweens::Scale(t, 1.0f, kTweenTime);
    Engine::Transform* container = partTransPar.get();
    if (!container) return;
    // Forces the layout now, so the scroll position below is applied to the content's new size and
    // not to that of the previous list.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<Engine::RectTransform*>(container));
    Engine::Transform* viewport = container->parent();
    // The scroll component is looked for two levels above the container, on the viewport's parent.
    // If the layout is nested differently, the scroll position is left alone.
    Engine::Transform* scrollTrans = viewport ? viewport->parent() : nullptr;
    if (auto* scroll = scrollTrans ? scrollTrans->gameObject()->GetComponent<Engine::ScrollRect>() : nullptr)
        scroll->SetNormalizedPosition({0, 0});
}

void AchievementPanel::Rebuild(int chapter) {
    // Old views go back to the pool before the lookups below, so a missing service or unknown
    // chapter leaves an empty list, not the previous chapter's.
    for (const Engine::Ref<AchievementPart>& part : partList)
        if (part && partPool) partPool->Recycle(part->gameObject());
    partList.clear();
    const AchievementComponent* service = AchievementComponent::S;
    if (!service) return;
    const auto found = service->chapterMap.find(chapter);
    if (found == service->chapterMap.end()) return;
    for (const auto& [number, node] : found->second->partMap) {
        Engine::GameObject* go = partPool ? partPool->Allocate() : nullptr;
        auto* view = go ? go->GetComponent<AchievementPart>() : nullptr;
        if (!view) {
            Vantrel::Log::E("AchievementPanel: no part view could be made");
            // Ends the loop but keeps the views already made, so the chapter shows its first
            // parts.
            break;
        }
        Engine::Transform* t = go->transform();
        t->SetParent(partTransPar.get(), false);
        t->SetLocalScale(Engine::Vec3::one());
        // The view gets a plain pointer to the node, which the achievement tree goes on owning,
        // and a shared hold on the item pool.
        view->Init(node.get(), achievementPool);
        partList.emplace_back(view);
        // Switched on last, so the view is already parented, scaled and filled when it becomes
        // active.
        go->SetActive(true);
    }
}

void AchievementPanel::OnClickClose() {
    Click();
    Engine::Transform* t = transform();
    // Stops an opening tween that is still running, so closing halfway starts from the current
    // position and scale.
    Engine::Tweens::Kill(t);
    Engine::Tweens::LocalMove(t, initPos, kTweenTime);
    Engine::Tweens::Scale(t, 0.0f, kTweenTime);
}

Engine::GameObject* AchievementPanel::LoadTemplate(const std::string& name) {
    return DialogueAssets::LoadTemplate(*resLoader, name, transform());
}

void AchievementPanel::OnDestroy() {
    // The loader is handed back to its cache while the pointer is still held, and before the base
    // class tears down.
    if (resLoader) resLoader->Recycle2Cache();
    resLoader.reset();
    AbstractPanel::OnDestroy();
}
