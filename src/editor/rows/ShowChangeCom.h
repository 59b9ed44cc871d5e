// ShowChangeCom: a row of the show group: one visibility entry of the selected item, keyed by its state; the
// state-0 row is locked.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

class ShowChangeCom : public BaseEditorCom {
public:
    using Kind = ShowKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnClickShow(bool on);
    void OnClickFullScreen(bool on);
    void OnClickNoFullScreen(bool on);
    void OnChangeStateIndex(int state);

    Engine::Ref<Engine::Text> m_Text_Title;
    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::Toggle> m_Toggle_Show;
    Engine::Ref<Engine::Toggle> toggle_FullScreen;
    Engine::Ref<Engine::Toggle> toggle_NoFullScreen;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;
    // The key of the entry shown: its state.
    int m_StateIndex = 0;

private:
    // The entry shown, looked up anew in the document, or null.
    ShowChangeData* Entry() const { return Kind::Find(m_StateIndex); }
};
