// UIDataComponent: the start-up service of the panel framework. Its awake system publishes it as Instance,
// registers every listed panel class in UIDataTable, makes the listed layout components known to layouts
// and lets the layers below open panels by id; its destroy system undoes the publishing.
#pragma once

#include "core/entity/Entity.h"
#include "core/system/ObjectSystem.h"

namespace Vantrel {

class UIDataComponent : public Entity {
public:
    static inline UIDataComponent* Instance = nullptr;
};

class UIDataSystem {
public:
    // UIDataTable.AddPanelData for the first UIPanelAttribute of every class carrying one, in listing order.
    static void RegisterAllPanel();
    // Adds every class carrying a PrefabComponentAttribute to the component types of the App's layouts.
    static void RegisterLayoutComponents();
};

class UIDataAwakeSystem : public AwakeSystem<UIDataComponent> {
public:
    void Awake(UIDataComponent& self) override;
};

class UIDataDestroySystem : public DestroySystem<UIDataComponent> {
public:
    void Destroy(UIDataComponent& self) override;
};

} // namespace Vantrel
