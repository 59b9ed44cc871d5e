// AchievementPanel: one chapter's achievements, part by part, as a sub-panel of the chapter screen. It grows
// out of a start position when opened and shrinks back into it when its close button is tapped.
#pragma once

#include "core/pool/GameObjectPool.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "services/ui/AbstractPanel.h"

#include <memory>
#include <vector>

class AchievementPart;

namespace Vantrel {
class ResLoader;
}

class AchievementPanel : public Vantrel::AbstractPanel {
public:
    static constexpr int kItemPoolMax = 100;
    static constexpr int kItemPoolInit = 50;
    static constexpr int kPartPoolMax = 20;
    static constexpr int kPartPoolInit = 10;
    // Seconds of the grow and shrink tweens.
    static constexpr float kTweenTime = 0.2f;

    void LayoutFields(Engine::PrefabFields& fields) override;
    // Binds the close button and sets up the row pools from the templates "AchievementItem" and "PartItem".
    void OnPanelInit() override;
    // args: the chapter (int) and the start position (Engine::Vec3, local to the panel's parent); nothing
    // without them. Rebuilds the views for another chapter than last time, refreshes them and grows in.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Shrinks back into the start position; the panel stays open.
    void OnClickClose();

    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Transform> partTransPar;
    // The chapter shown; -1 before the first opening.
    int lastChapter = -1;
    Engine::Vec3 initPos;
    std::vector<Engine::Ref<AchievementPart>> partList;
    std::shared_ptr<Vantrel::ResLoader> resLoader;
    std::shared_ptr<Vantrel::GameObjectPool> achievementPool;
    std::shared_ptr<Vantrel::GameObjectPool> partPool;

protected:
    // The row template of the name as an inactive copy below the panel, or null (logged).
    virtual Engine::GameObject* LoadTemplate(const std::string& name);
    void OnDestroy() override;

private:
    void Rebuild(int chapter);
};
