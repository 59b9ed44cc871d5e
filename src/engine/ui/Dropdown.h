#pragma once
// Dropdown: picks one of a list of options. The caption shows the chosen option; a click opens a list made
// from the template (an inactive child holding one item with a Toggle and a label), drawn on top of its
// canvas with a full-screen blocker behind it; choosing an item sets the value and closes the list, a press
// on the blocker closes it.
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <vector>

namespace Engine {

class Toggle;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };

    const std::vector<OptionData>& options() const { return m_Options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return m_Value; }
    // Clamped into the options; notifies the listeners when the value changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    UiEvent<int>& onValueChanged() { return m_OnValueChanged; }
    // Shows the current option in the caption.
    void RefreshShownValue();

    Text* captionText() const { return m_CaptionText.get(); }
    void SetCaptionText(Text* text);
    Image* captionImage() const { return m_CaptionImage.get(); }
    void SetCaptionImage(Image* image) { m_CaptionImage = image; }
    RectTransform* templateRect() const { return m_Template.get(); }
    void SetTemplate(RectTransform* rect) { m_Template = rect; }
    // The label of the template's item.
    Text* itemText() const { return m_ItemText.get(); }
    void SetItemText(Text* text) { m_ItemText = text; }

    bool isShown() const { return static_cast<bool>(m_List); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& data) override;
    void OnCloned(const CloneMap& map) override;

protected:
    void OnDisable() override { Hide(); }

private:
    void Set(int value, bool notify);

    std::vector<OptionData> m_Options;
    int m_Value = 0;
    Ref<Text> m_CaptionText;
    Ref<Image> m_CaptionImage;
    Ref<RectTransform> m_Template;
    Ref<Text> m_ItemText;
    Ref<GameObject> m_List;
    Ref<GameObject> m_Blocker;
    UiEvent<int> m_OnValueChanged;
};

} // namespace Engine
