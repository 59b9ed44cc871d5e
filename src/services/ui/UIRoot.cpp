/*
 * Builds the UI root, resolves its layers and camera, and hands out sort indexes. References set
 * by the layout come first; Awake searches by path just for those still empty.
 */
#include "services/ui/UIRoot.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/assets/PrefabAssets.h"
#include "engine/assets/Resources.h"
#include "engine/prefab/Prefab.h"
#include "services/ui/AbstractPanel.h"
#include "services/ui/PrefabComponentAttribute.h"

namespace Vantrel {

UIRoot* UIRoot::CreateFromLayout(const char* layoutName) {
    // UIRoot is made known to the layout types before the layout is loaded, since the copy is
    // useless unless its UIRoot component is there.
    PrefabComponentAttribute::For<UIRoot>().RegisterTo(Engine::PrefabAssets::Current().types());
    const std::shared_ptr<Engine::Prefab> layout = Engine::Resources::Load<Engine::Prefab>(layoutName);
    if (!layout) {
        Log::E("the UI root layout {0} cannot be loaded", layoutName);
        return nullptr;
    }
    Engine::GameObject* root = layout->Instantiate();
    UIRoot* uiRoot = root != nullptr ? root->GetComponent<UIRoot>() : nullptr;
    if (uiRoot == nullptr) {
        Log::E("the UI root layout {0} has no UIRoot", layoutName);
        // Removes the copy, so a failed call leaves no object in the scene.
        if (root != nullptr) Engine::Destroy(root);
    }
    return uiRoot;
}

// Counters grow before use and are not lowered on close: Normal gives 20, 30, 40, Pop gives
// 10000010, 10000020. Normal indexes stay below every Pop index for fewer than a million Normal
// requests.
int UIRoot::RequireNextPanelSortingOrder(PanelShowMode showMode) {
    switch (showMode) {
    case PanelShowMode::Normal:
        m_NormalPanelOrder += kOrderStep;
        return m_NormalPanelOrder;
    case PanelShowMode::Pop:
        m_PopPanelOrder += kOrderStep;
        return m_PopPanelOrder;
    case PanelShowMode::HideOther:
        return 0;
    }
    return m_NormalPanelOrder;
}

void UIRoot::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_NormalRoot", m_NormalRoot);
    fields.Reference("m_PopRoot", m_PopRoot);
    fields.Reference("m_TopRoot", m_TopRoot);
    fields.Reference("m_UICamera", m_UICamera);
}

// Gives an empty reference when the path is missing.
Engine::Ref<Engine::Transform> UIRoot::FindLayer(const char* path) const {
    Engine::Transform* layer = transform()->Find(path);
    if (layer != nullptr)
        for (AbstractPanel* panel : layer->gameObject()->GetComponentsInChildren<AbstractPanel>(false))
            panel->gameObject()->SetActive(false);
    return layer;
}

// A layer already set skips FindLayer, so the panels below it keep their active state.
void UIRoot::Awake() {
    if (!m_NormalRoot) m_NormalRoot = FindLayer("Canvas/NormalRoot");
    if (!m_PopRoot) m_PopRoot = FindLayer("Canvas/PopRoot");
    if (!m_TopRoot) m_TopRoot = FindLayer("Canvas/TopRoot");
    if (!m_UICamera)
        if (Engine::Transform* camera = transform()->Find("UICamera"))
            m_UICamera = camera->GetComponent<Engine::Camera>();
}

} // namespace Vantrel
