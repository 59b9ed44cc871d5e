// EffectCom: a row of the effect group: one shake effect of the selected item, keyed by its data index.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

class EffectCom : public BaseEditorCom {
public:
    using Kind = EffectKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnClickTypeChange(int position);
    void OnEditFloatValue(float value);
    void OnChangeX(float value);
    void OnChangeY(float value);
    void OnChangeZ(float value);
    void OnChangeStateIndex(int state);

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::Dropdown> dropdown_EffectType;
    Engine::Ref<Engine::InputField> input_FloatValue;
    Engine::Ref<Engine::InputField> input_X;
    Engine::Ref<Engine::InputField> input_Y;
    Engine::Ref<Engine::InputField> input_Z;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;
    // The key of the entry shown: its data index.
    int m_DataIndex = 0;

private:
    // The entry shown, looked up anew in the document, or null.
    EffectData* Entry() const { return Kind::Find(m_DataIndex); }
};
