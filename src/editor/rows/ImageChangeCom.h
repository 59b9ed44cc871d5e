// ImageChangeCom: a row of the image group: one image entry of the selected item, keyed by its state; the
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

#include <string>

class ImageChangeCom : public BaseEditorCom {
public:
    using Kind = ImageKind;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    void Init() override;
    void RemoveFromData() override;
    void UpdateUIData(int index) override;

    void OnChangeImage(const std::string& text);
    void OnChangeStateIndex(int state);
    void OnClickBMask(bool on);

    Engine::Ref<Engine::Text> m_Text_Title;
    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::InputField> m_Input_ImageName;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;
    Engine::Ref<Engine::Toggle> bMaskToggle;
    // The key of the entry shown: its state.
    int m_StateIndex = 0;

private:
    // The entry shown, looked up anew in the document, or null.
    ImageChangeData* Entry() const { return Kind::Find(m_StateIndex); }
};
