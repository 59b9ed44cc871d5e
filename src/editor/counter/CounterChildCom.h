// CounterChildCom: one target value of a counter, with a link row per item the target drives. It shows a
// list element of the document by reference; the element stays where it is while others come and go.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

class CounterTriggerData;
class CounterData;

class CounterChildCom : public Engine::Behaviour {
public:
    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init();
    // Shows the target of the counter stored under `id`, and one link row per link.
    void UpdateUIData(int id, CounterTriggerData& target);
    // Appends a default link, with its row.
    void OnAddData();
    void OnEditTargetValue(int value);
    // This very target leaves its counter's list, and the row goes.
    void RemoveFromData();

    // The target shown, or null once it is no longer in its counter's list.
    CounterTriggerData* Data() const;

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::Button> addBtn;
    Engine::Ref<Engine::InputField> m_Input_TargetValue;
    Engine::Ref<Engine::Transform> triggerObjectPar;
    // The template of a link row (a CounterTriggerChildCom).
    Engine::Ref<Engine::GameObject> childPrefab;
    // The owning counter's key.
    int counterID = -1;
    // The element shown; only read after Data() found it in its list.
    CounterTriggerData* data = nullptr;

private:
    CounterData* Counter() const;
    void PlaceLink(class TriggerOtherData& link);
};
