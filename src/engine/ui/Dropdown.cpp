/*
 * Keeps a list of options with one chosen index and builds the popup for picking another. Changes
 * to the options or the index end in a refresh that redraws the caption. Show creates a blocker
 * and a copy of the template with one row per option; a row's toggle leads to SetValue and then
 * Hide, which destroys both. The refs to the two objects are the open state.
 */
#include "engine/ui/Dropdown.h"

#include "engine/Canvas.h"
#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine {

namespace {

// The "a/b" path from `ancestor` down to `t`; false when `t` is not below it.
bool PathBelow(const Transform* ancestor, const Transform* t, std::string& path) {
    std::vector<std::string> names;
    for (; t && t != ancestor; t = t->parent())
        names.push_back(t->gameObject()->name());
    // The walk ran past the root without meeting the ancestor. When t is the ancestor itself, the
    // result is true with an empty path, which callers treat as "the same object".
    if (t != ancestor) return false;
    path.clear();
    // Names were gathered from the bottom up, so they are joined in reverse: Item, Viewport
    // becomes "Viewport/Item".
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        path += (path.empty() ? "" : "/") + *it;
    return true;
}

} // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
    m_Options = std::move(options);
    // Fits the old index into the new options without telling listeners: index 4 with three
    // options becomes 2.
    Set(m_Value, false);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        m_Options.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    m_Options.insert(m_Options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_Options.clear();
    // The index returns to 0 silently; value-change listeners do not run.
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::Set(int value, bool notify) {
    // The empty case is separate because std::clamp needs its upper bound not to be below the
    // lower one, and size - 1 would be -1.
    const int clamped = m_Options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(m_Options.size()) - 1);
    const bool changed = clamped != m_Value;
    m_Value = clamped;
    // Runs even for an unchanged index, since the option behind it may be new, and before the
    // listeners, so they find the caption up to date.
    RefreshShownValue();
    if (changed && notify) m_OnValueChanged.Invoke(m_Value);
}

void Dropdown::SetCaptionText(Text* text) {
    m_CaptionText = text;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // With no options the index is 0 and nothing is shown: the caption is emptied and the image
    // disabled.
    const OptionData* shown = m_Value < static_cast<int>(m_Options.size()) ? &m_Options[m_Value] : nullptr;
    if (Text* caption = m_CaptionText.get()) caption->SetText(shown ? shown->text : "");
    if (Image* image = m_CaptionImage.get()) {
        image->SetSprite(shown ? shown->image : nullptr);
        image->SetEnabled(shown && shown->image);
    }
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (data.button != 0 || !IsInteractable()) return;
    if (isShown())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (isShown() || !IsInteractable()) return;
    RectTransform* templ = m_Template.get();
    Toggle* itemToggle = templ ? templ->gameObject()->GetComponentInChildren<Toggle>(true) : nullptr;
    // Checked before anything is created, so a failed Show leaves no blocker behind.
    if (!templ || !itemToggle) {
        ConsoleWrite(ConsoleLevel::Warning, "Dropdown " + name() + " has no template with an item toggle");
        return;
    }
    Canvas* canvas = GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    // Hosting the popup on the root canvas takes it out of the dropdown's own parents; without a
    // canvas the topmost transform serves.
    Transform* host = root ? root->transform() : transform()->root();

    GameObject* blocker = GameObject::CreateUI("Blocker", host);
    RectTransform* blockerRect = blocker->rectTransform();
    // Anchors at opposite corners with no size delta stretch the blocker over the whole host.
    blockerRect->SetAnchorMin({0.0f, 0.0f});
    blockerRect->SetAnchorMax({1.0f, 1.0f});
    blockerRect->SetSizeDelta({0.0f, 0.0f});
    blockerRect->SetAnchoredPosition({0.0f, 0.0f});
    blocker->AddComponent<Image>()->SetColor(Color::clear());
    // The blocker sits under the host, not under the dropdown, so the captured ref is tested
    // before this is used.
    blocker->AddComponent<Button>()->onClick().AddListener([this, ref = Ref<Dropdown>(this)] {
        if (ref) Hide();
    });
    m_Blocker = blocker;

    GameObject* list = Instantiate(*templ->gameObject(), host, true);
    list->SetName("Dropdown List");
    list->SetActive(true);
    m_List = list;

    // The item of the copy sits at the same path below it as the template's item.
    std::string itemPath;
    std::string labelPath;
    PathBelow(templ, itemToggle->transform(), itemPath);
    const bool hasLabel =
        m_ItemText && PathBelow(itemToggle->transform(), m_ItemText->transform(), labelPath);
    Transform* item = itemPath.empty() ? list->transform() : list->transform()->Find(itemPath);
    if (!item) return;
    Transform* itemParent = item->parent();
    for (int i = 0; i < static_cast<int>(m_Options.size()); ++i) {
        GameObject* row = Instantiate(*item->gameObject(), itemParent);
        row->SetName("Item " + std::to_string(i) + ": " + m_Options[i].text);
        row->SetActive(true);
        if (hasLabel)
            if (Transform* label = labelPath.empty() ? row->transform() : row->transform()->Find(labelPath))
                if (Text* text = label->gameObject()->GetComponent<Text>()) text->SetText(m_Options[i].text);
        if (Toggle* toggle = row->GetComponent<Toggle>()) {
            toggle->SetIsOnWithoutNotify(i == m_Value);
            // The bool is ignored: switching off the row already chosen also closes the list,
            // while SetValue sees no change and notifies nobody.
            toggle->onValueChanged().AddListener([this, i, ref = Ref<Dropdown>(this)](bool) {
                if (!ref) return;
                SetValue(i);
                Hide();
            });
        }
    }
    // The copied item is the mould for the rows, so it is hidden only after the last one is made.
    item->gameObject()->SetActive(false);
}

void Dropdown::Hide() {
    if (GameObject* list = m_List.get()) Destroy(list);
    if (GameObject* blocker = m_Blocker.get()) Destroy(blocker);
    // Clearing the refs makes isShown() false at once, so Show can build a new list.
    m_List.reset();
    m_Blocker.reset();
}

void Dropdown::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    m_CaptionText = map.Map(m_CaptionText.get());
    m_CaptionImage = map.Map(m_CaptionImage.get());
    m_Template = map.Map(m_Template.get());
    m_ItemText = map.Map(m_ItemText.get());
    // An open popup belongs to the source; the copy starts closed and must not destroy it through
    // Hide.
    m_List.reset();
    m_Blocker.reset();
}

} // namespace Engine
