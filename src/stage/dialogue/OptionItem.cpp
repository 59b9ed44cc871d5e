/*
 * Fills a pooled option button and reports a click on it. SetData stores the row, the shown text
 * and the action and hooks the button to OnClick, which passes the first two to the third;
 * OnCacheReset undoes that. The four references come from LayoutFields, are remapped for a clone
 * by OnCloned, and may be empty.
 */
#include "stage/dialogue/OptionItem.h"

#include "engine/GameObject.h"
#include "services/config/tables/LanguageTable.h"

void OptionItem::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("choiceBtn", choiceBtn);
    fields.Reference("selfTxt", selfTxt);
    fields.Reference("optionTxt", optionTxt);
    fields.Reference("symbolImage", symbolImage);
}

void OptionItem::OnCloned(const Engine::CloneMap& map) {
    choiceBtn = map.Map(choiceBtn.get());
    selfTxt = map.Map(selfTxt.get());
    optionTxt = map.Map(optionTxt.get());
    symbolImage = map.Map(symbolImage.get());
}

void OptionItem::SetData(const std::string& text, Engine::SpritePtr emotionSp, int row, ClickAction action) {
    index = row;
    const auto table = LanguageTable::S();
    content = table ? table->SuitDialogueName(text) : text;
    if (selfTxt) selfTxt->SetText(content);
    if (optionTxt) optionTxt->SetText(content);
    if (Engine::Image* symbol = symbolImage.get()) {
        // Without a sprite the symbol object is hidden, so a reused item does not show the
        // previous option's symbol.
        symbol->gameObject()->SetActive(emotionSp != nullptr);
        if (emotionSp) symbol->SetSprite(std::move(emotionSp));
    }
    if (Engine::Button* button = choiceBtn.get()) {
        // A listener left from earlier use would make one click run the action twice.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this] { OnClick(); });
    }
    clikAction = std::move(action);
    gameObject()->SetActive(true);
}

void OptionItem::OnClick() {
    if (!clikAction) return;
    // A copy: the action may hand this item back to its pool, which clears it.
    const ClickAction action = clikAction;
    const std::string shown = content;
    action(index, shown);
}

void OptionItem::OnCacheReset() {
    index = -1;
    if (Engine::Button* button = choiceBtn.get()) button->onClick().RemoveAllListeners();
    clikAction = nullptr;
    gameObject()->SetActive(false);
}
