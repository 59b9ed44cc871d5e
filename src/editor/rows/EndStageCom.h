// EndStageCom: the row of the end-of-stage group: the state of the selected item that passes the stage.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

class EndStageCom : public BaseEditorCom {
public:
    using Kind = EndStageKind;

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
    static EndStageData* Entry() { return Kind::Current(); }
};
