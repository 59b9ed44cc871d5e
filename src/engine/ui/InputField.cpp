/*
 * Edits a UTF-8 string while focused and keeps its widgets in step. Text from code and from the
 * keyboard meets in Apply, which filters, stores, refreshes and then notifies. Selection starts
 * and ends the edit, and m_Focused pairs each start of text input with one stop.
 */
#include "engine/ui/InputField.h"

#include "engine/Input.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

namespace {

// Byte length of the UTF-8 sequence that starts with `lead`.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray continuation or invalid byte counts as one unit, so the filter loop keeps advancing.
    return 1;
}

void PopCodePoint(std::string& text) {
    if (text.empty()) return;
    size_t i = text.size() - 1;
    // Steps back over continuation bytes (10xxxxxx) to the lead byte, so a two-byte character such
    // as C3 A9 goes as a whole.
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
        --i;
    text.erase(i);
}

} // namespace

std::string InputField::Filter(const std::string& text) const {
    std::string out;
    int count = 0;
    for (size_t i = 0; i < text.size();) {
        // Capped at the bytes left, as the text may end in the middle of a sequence.
        const size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string unit = text.substr(i, length);
        i += length;
        const char c = unit[0];
        bool keep = true;
        switch (m_ContentType) {
        case ContentType::Standard:
            keep = unit != "\r" && (unit != "\n" || m_LineType == LineType::MultiLineNewline);
            break;
        case ContentType::IntegerNumber:
            // The minus is tested against the kept output, not the input position: "a-5" becomes
            // "-5".
            keep = (c >= '0' && c <= '9') || (c == '-' && out.empty());
            break;
        case ContentType::DecimalNumber:
            keep = (c >= '0' && c <= '9') || (c == '-' && out.empty()) ||
                   (c == '.' && out.find('.') == std::string::npos);
            break;
        case ContentType::Alphanumeric:
            keep =
                length == 1 && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
            break;
        }
        if (!keep) continue;
        // Tested after the content rule, so dropped characters use up no room: "12a34" as an
        // integer with limit 3 gives "123".
        if (m_CharacterLimit > 0 && count >= m_CharacterLimit) break;
        out += unit;
        ++count;
    }
    return out;
}

void InputField::SetText(const std::string& text) {
    Apply(text, true);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    Apply(text, false);
}

void InputField::Apply(const std::string& text, bool notify) {
    const std::string filtered = Filter(text);
    const bool changed = filtered != m_Text;
    m_Text = filtered;
    // Precedes the listeners, so they find the widgets already showing the new text.
    Refresh();
    if (changed && notify) m_OnValueChanged.Invoke(m_Text);
}

void InputField::SetTextComponent(Text* text) {
    m_TextComponent = text;
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    m_Placeholder = placeholder;
    Refresh();
}

void InputField::Refresh() {
    if (Text* t = m_TextComponent.get()) {
        // Typed markup must appear as plain characters.
        t->SetSupportRichText(false);
        t->SetText(m_Text);
    }
    if (Graphic* p = m_Placeholder.get()) p->SetEnabled(m_Text.empty());
}

void InputField::ActivateInputField() {
    if (m_Focused || !IsInteractable()) return;
    m_Focused = true;
    Input::StartTextInput();
}

void InputField::DeactivateInputField() {
    if (!m_Focused) return;
    // Cleared before the listeners run, so a nested call from one of them returns early and the
    // edit ends once.
    m_Focused = false;
    Input::StopTextInput();
    m_OnEndEdit.Invoke(m_Text);
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnDisable() {
    if (!m_Focused) return;
    // Disabling stops text input without calling the end-edit listeners.
    m_Focused = false;
    Input::StopTextInput();
}

void InputField::Update() {
    if (!m_Focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    std::string edited = m_Text;
    // Backspace acts on the old text before this frame's typing is added; both reach Apply as one
    // change.
    if (Input::GetKeyDown(KeyCode::Backspace)) PopCodePoint(edited);
    edited += Input::inputString();
    const bool enter = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
    const bool newLine = enter && m_LineType == LineType::MultiLineNewline;
    if (newLine) edited += '\n';
    // Applied before the end of the edit is handled, so end-edit listeners receive characters
    // typed in the same frame.
    if (edited != m_Text) Apply(edited, true);
    if ((enter && !newLine) || Input::GetKeyDown(KeyCode::Escape)) {
        if (EventSystem::current().currentSelectedGameObject() == gameObject())
            EventSystem::current().SetSelectedGameObject(nullptr);
        // Covers a field activated without being selected; after a deselect it returns at once.
        DeactivateInputField();
    }
}

void InputField::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    m_TextComponent = map.Map(m_TextComponent.get());
    m_Placeholder = map.Map(m_Placeholder.get());
    // The copy starts unfocused and leaves text input running, since the source may still be
    // editing.
    m_Focused = false;
}

} // namespace Engine
