// SingleStateCom<K>: a row of a single-entry kind whose entry holds only the state it names (the end, the
// end-of-stage and the pass-scene rows): the state field and the remove button. `message` is the toast for a
// state text that does not parse.
#pragma once

#include "editor/props/BaseEditorCom.h"
#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/rows/ComRow.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

template <class K> class SingleStateCom : public BaseEditorCom {
public:
    using Kind = K;

    explicit SingleStateCom(const char* message) : m_Message(message) {}

    void LayoutFields(Engine::PrefabFields& fields) {
        fields.Reference("m_SubBtn", m_SubBtn);
        fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
    }
    void OnCloned(const Engine::CloneMap& map) override { RemapRefs(map, m_SubBtn, m_Input_StateIndex); }

    void Init() override {
        ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
        ComInput::OnInt(m_Input_StateIndex.get(), this, m_Message, ComInput::Report::Tip,
                        [this](int value) { OnChangeStateIndex(value); });
    }
    void RemoveFromData() override {
        Kind::Remove();
        FitGroup(0);
        Reset();
    }
    void UpdateUIData(int) override {
        if (const auto* entry = Kind::Current()) ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
    }

    // The state the entry names; nothing is keyed by it.
    void OnChangeStateIndex(int value) {
        if (auto* entry = Kind::Current()) entry->StateIndex = value;
    }

    Engine::Ref<Engine::Button> m_SubBtn;
    Engine::Ref<Engine::InputField> m_Input_StateIndex;

private:
    const char* m_Message;
};
