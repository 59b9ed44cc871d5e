/*
 * Binds a row of widgets to one effect entry of the selected item. Init routes widget events into
 * small handlers, while UpdateUIData goes the other way: it stores the row's key and copies the
 * entry into the widgets. Handlers look the entry up again by that key instead of holding a
 * pointer, so an edit whose entry is gone is dropped. The key starts at 0, so UpdateUIData has to
 * run before edits can reach the intended entry.
 */
#include "editor/rows/EffectCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/props/StageEnumNames.h"
#include "editor/rows/ComRow.h"

void EffectCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("dropdown_EffectType", dropdown_EffectType);
    fields.Reference("input_FloatValue", input_FloatValue);
    fields.Reference("input_X", input_X);
    fields.Reference("input_Y", input_Y);
    fields.Reference("input_Z", input_Z);
    fields.Reference("m_Input_StateIndex", m_Input_StateIndex);
}

// Names the same references as LayoutFields; a widget added to one list belongs in the other too.
void EffectCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, dropdown_EffectType, input_FloatValue, input_X, input_Y, input_Z,
              m_Input_StateIndex);
}

void EffectCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnEnum<EffectType>(dropdown_EffectType.get(), this,
                                 [this](int position) { OnClickTypeChange(position); });
    ComInput::OnFloat(input_FloatValue.get(), this, "EditFloatValue format is wrong.",
                      ComInput::Report::Console, [this](float value) { OnEditFloatValue(value); });
    ComInput::OnFloat(input_X.get(), this, "ChangeX Format is wrong.", ComInput::Report::Tip,
                      [this](float value) { OnChangeX(value); });
    ComInput::OnFloat(input_Y.get(), this, "ChangeY Format is wrong.", ComInput::Report::Tip,
                      [this](float value) { OnChangeY(value); });
    ComInput::OnFloat(input_Z.get(), this, "ChangeZ Format is wrong.", ComInput::Report::Tip,
                      [this](float value) { OnChangeZ(value); });
    ComInput::OnInt(m_Input_StateIndex.get(), this, "ChangeStateIndex format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnChangeStateIndex(value); });
}

void EffectCom::UpdateUIData(int index) {
    m_DataIndex = index;
    // The key must be set before this lookup, which reads it. With no entry, the new key stays and
    // the widgets are not refreshed.
    const EffectData* entry = Entry();
    if (!entry) return;
    ComInput::Show(dropdown_EffectType.get(), static_cast<int>(entry->effectType));
    ComInput::Show(input_FloatValue.get(), entry->FloatValue);
    ComInput::Show(input_X.get(), entry->VecValue.X);
    ComInput::Show(input_Y.get(), entry->VecValue.Y);
    ComInput::Show(input_Z.get(), entry->VecValue.Z);
    ComInput::Show(m_Input_StateIndex.get(), entry->StateIndex);
}

void EffectCom::RemoveFromData() {
    // Remove runs first because FitGroup takes its result, and the key is read here ahead of
    // Reset.
    FitGroup(Kind::Remove(m_DataIndex, false));
    Reset();
}

// The dropdown position is stored as the enum's numeric value: position 2 becomes the enumerator
// whose value is 2, and UpdateUIData casts it back to 2. The cast checks no range, so the options
// must follow the enum values.
void EffectCom::OnClickTypeChange(int position) {
    if (EffectData* entry = Entry()) entry->effectType = static_cast<EffectType>(position);
}

void EffectCom::OnEditFloatValue(float value) {
    if (EffectData* entry = Entry()) entry->FloatValue = value;
}

void EffectCom::OnChangeX(float value) {
    if (EffectData* entry = Entry()) entry->VecValue.X = value;
}

void EffectCom::OnChangeY(float value) {
    if (EffectData* entry = Entry()) entry->VecValue.Y = value;
}

void EffectCom::OnChangeZ(float value) {
    if (EffectData* entry = Entry()) entry->VecValue.Z = value;
}

// StateIndex is an ordinary field here. The row is keyed by data index, so a new state leaves
// m_DataIndex valid.
void EffectCom::OnChangeStateIndex(int state) {
    if (EffectData* entry = Entry()) entry->StateIndex = state;
}
