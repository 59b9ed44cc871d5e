#pragma once
// TriggerPackageController: in a state with an item-use entry the object shows its own copy of the item-use
// widget; offering the expected item removes the widget and turns the object to the entry's follow-up state.
#include "core/event/EventSystem.h"
#include "engine/Ref.h"
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

class PackageChoiceItem;

class TriggerPackageController : public Controller<AllPackageData> {
public:
    void Turn2AppointState(int stateIndex) override;
    // Every inventory change shows the widget again from the first item.
    void OnPackageItemUpdate(int key, const Vantrel::EventParams& param);
    // The widget's callback once the expected item is offered.
    void ChoiceRightCallback();
    void OnCacheReset() override;

    Engine::Ref<PackageChoiceItem> packageChoiceItem;
    const TriggerPackageData* curData = nullptr;

protected:
    void OnDestroy() override;

private:
    void Listen(bool on);
    void DropWidget();

    bool m_Listening = false;
};
