// UIRoot: the entry scene's holder of the three panel layers (normal, pop-up, top) and of the camera that
// draws them, with the sort counters of the normal and pop-up layers. Layers and camera not set by the
// layout are found below it ("Canvas/NormalRoot", "Canvas/PopRoot", "Canvas/TopRoot", "UICamera").
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Camera.h"
#include "services/ui/PanelShowMode.h"

namespace Vantrel {

class UIRoot : public Engine::Behaviour {
public:
    static constexpr int kOrderStep = 10;
    // The built-in layout of the entry scene's UI root.
    static constexpr const char* kLayout = "UI/UIRoot";

    // Builds the UI root from a built-in layout (kLayout unless named) as a root of the active scene; null
    // (logged) when the layout cannot be loaded or carries no UIRoot.
    static UIRoot* CreateFromLayout(const char* layoutName = kLayout);

    Engine::Transform* NormalRoot() const { return m_NormalRoot.get(); }
    Engine::Transform* PopRoot() const { return m_PopRoot.get(); }
    Engine::Transform* TopRoot() const { return m_TopRoot.get(); }
    Engine::Camera* UICamera() const { return m_UICamera.get(); }
    void SetNormalRoot(Engine::Transform* root) { m_NormalRoot = root; }
    void SetPopRoot(Engine::Transform* root) { m_PopRoot = root; }
    void SetTopRoot(Engine::Transform* root) { m_TopRoot = root; }

    // Normal and Pop: the mode's counter grows by 10 and is the index; HideOther: 0; any other value: the
    // normal counter as it is.
    int RequireNextPanelSortingOrder(PanelShowMode showMode);

    void LayoutFields(Engine::PrefabFields& fields);

    int m_NormalPanelOrder = 10;
    int m_PopPanelOrder = 10000000;

protected:
    // Finds the layers and the camera the layout left unset; a found layer's active panels are deactivated.
    void Awake() override;

private:
    Engine::Ref<Engine::Transform> FindLayer(const char* path) const;

    Engine::Ref<Engine::Transform> m_NormalRoot;
    Engine::Ref<Engine::Transform> m_PopRoot;
    Engine::Ref<Engine::Transform> m_TopRoot;
    Engine::Ref<Engine::Camera> m_UICamera;
};

} // namespace Vantrel
