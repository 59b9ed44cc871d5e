#pragma once
// InputField: text typed by the player, one line or several. Pressing it while interactable starts editing
// (SDL text input); typed text, Backspace and the content type's filter apply while editing; Return (a new
// line instead in a multi-line field), Escape or a press elsewhere ends the edit and calls the end-edit
// listeners with the text. Its text widget shows the text, the placeholder shows while it is empty.
#include "engine/Text.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace Engine {

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };
    // MultiLineNewline: Return starts a new line and line breaks ("\n") are kept in Standard text.
    enum class LineType { SingleLine, MultiLineNewline };

    const std::string& text() const { return m_Text; }
    // Filtered and cut to the limit; notifies the value-change listeners when it changes.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    ContentType contentType() const { return m_ContentType; }
    void SetContentType(ContentType type) { m_ContentType = type; }
    LineType lineType() const { return m_LineType; }
    void SetLineType(LineType type) { m_LineType = type; }
    // Characters (code points) allowed; 0 for no limit.
    int characterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit) { m_CharacterLimit = limit < 0 ? 0 : limit; }

    Text* textComponent() const { return m_TextComponent.get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return m_Placeholder.get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return m_Focused; }
    void ActivateInputField();
    // Ends an edit in progress (the end-edit listeners run).
    void DeactivateInputField();

    UiEvent<const std::string&>& onValueChanged() { return m_OnValueChanged; }
    UiEvent<const std::string&>& onEndEdit() { return m_OnEndEdit; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnCloned(const CloneMap& map) override;

protected:
    void Update() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override;

private:
    std::string Filter(const std::string& text) const;
    void Apply(const std::string& text, bool notify);
    void Refresh();

    std::string m_Text;
    ContentType m_ContentType = ContentType::Standard;
    LineType m_LineType = LineType::SingleLine;
    int m_CharacterLimit = 0;
    Ref<Text> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    bool m_Focused = false;
    UiEvent<const std::string&> m_OnValueChanged;
    UiEvent<const std::string&> m_OnEndEdit;
};

} // namespace Engine
