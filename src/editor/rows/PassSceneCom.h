// PassSceneCom: the row of the pass-scene group: the state the selected item enters when its skip button is
// pressed.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

class PassSceneCom : public BaseEditorCom {
public:
    using Kind = PassSceneKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnChangeStateIndex(int value);

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;

private:
    // The selected item's entry, or null.
    static PassSceneData* Entry() { return Kind::Current(); }
};
