/*
 * Edits a password lock: a list of child numbers, a list of answers and a resulting state. The
 * lists appear as single lines of text, joined by ComRow::JoinList for display and split by
 * ComRow::SplitList on edit, so the two helpers must agree on the separator. The entry is fetched
 * from the current item at each use.
 */
#include "editor/rows/PasswordParentCom.h"

#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/rows/ComRow.h"

#include <exception>
#include <vector>

void PasswordParentCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("m_SubBtn", m_SubBtn);
    fields.Reference("m_Input_Child", m_Input_Child);
    fields.Reference("m_Input_Answer", m_Input_Answer);
    fields.Reference("m_Input_SelfState", m_Input_SelfState);
}

void PasswordParentCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, m_SubBtn, m_Input_Child, m_Input_Answer, m_Input_SelfState);
}

void PasswordParentCom::Init() {
    ComInput::OnClick(m_SubBtn.get(), this, [this] { RemoveFromData(); });
    ComInput::OnText(
        m_Input_Child.get(), this, [this](const std::string& text) { OnChangeChild(text); }, true);
    ComInput::OnText(
        m_Input_Answer.get(), this, [this](const std::string& text) { OnChangeAnswer(text); }, true);
    ComInput::OnInt(m_Input_SelfState.get(), this, "EditTargetState format is wrong.",
                    ComInput::Report::Console, [this](int value) { OnChangeSelfState(value); });
}

void PasswordParentCom::UpdateUIData(int) {
    const PasswordParentData* entry = Entry();
    if (!entry) return;
    ComInput::Show(m_Input_Child.get(), ComRow::JoinList(entry->ChildList));
    ComInput::Show(m_Input_Answer.get(), ComRow::JoinList(entry->AnswerList));
    ComInput::Show(m_Input_SelfState.get(), entry->SelfState);
}

void PasswordParentCom::RemoveFromData() {
    Kind::Remove();
    FitGroup(0);
    Reset();
}

// Parses into a local list and replaces ChildList only when every part has succeeded. With the
// parts 3, x and 5, the 3 is collected, x raises the error tip and the method returns, leaving the
// stored list as it was.
void PasswordParentCom::OnChangeChild(const std::string& text) {
    std::vector<int> children;
    for (const std::string& part : ComRow::SplitList(text)) {
        try {
            children.push_back(ComInput::ParseInt(part));
        } catch (const std::exception& e) {
            ComInput::Fail(e, "ChangeChildID Format is wrong.", ComInput::Report::Tip);
            return;
        }
    }
    if (PasswordParentData* entry = Entry()) entry->ChildList = std::move(children);
}

// Answers stay text, unlike the children: a part 07 is not turned into the number 7, and no format
// error can arise from parsing.
void PasswordParentCom::OnChangeAnswer(const std::string& text) {
    if (PasswordParentData* entry = Entry()) entry->AnswerList = ComRow::SplitList(text);
}

void PasswordParentCom::OnChangeSelfState(int value) {
    if (PasswordParentData* entry = Entry()) entry->SelfState = value;
}
