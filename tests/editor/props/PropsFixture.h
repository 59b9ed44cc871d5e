#pragma once
// The real editor with helpers for the property panel: typing into a field as a designer does (focus, text,
// end of the edit), the panel of the screen, and a row class that records how its group drives it.
#include "editor/EditorFixture.h"
#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/props/RightLogicPanel.h"
#include "editor/tree/LeftBottomPanel.h"
#include "editor/tree/LeftLogicPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <string>
#include <vector>

namespace EditorTest {

using ProbeKind = AudioKind;

// A row of the audio kind that remembers its key and the calls it got.
class ProbeCom : public BaseEditorCom {
public:
    void Init() override { ++inits; }
    void UpdateUIData(int index) override {
        key = index;
        shown.push_back(index);
    }
    void RemoveFromData() override {
        FitGroup(ProbeKind::Remove(key, false));
        Reset();
    }

    int key = -1;
    int inits = 0;
    std::vector<int> shown;
};

class ProbeComGroup : public KeyedComGroup<ProbeCom, ProbeKind, KeyRule::State> {};

class PropsFixture : public EditorFixture {
protected:
    // Ends an edit of the field with the text, as typing it and pressing Return does.
    static void Type(Engine::InputField* field, const std::string& text);
    RightLogicPanel& Panel() const;
    // The item tree and its stage-field panel.
    LeftLogicPanel& Tree() const;
    LeftBottomPanel& Fields() const;
    // Clicks the button as a press and release on it do.
    static void Press(Engine::Button* button);
    // A probe group under the property panel, its template row `rowHeight` high, initialised.
    ProbeComGroup& MakeProbeGroup(float rowHeight);
};

} // namespace EditorTest
