/*
 * Holds stateless helpers that the rows call for redrawing, locking state 0, reading whole numbers
 * and converting comma lists.
 */
#include "editor/rows/ComRow.h"

#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <optional>
#include <utility>

namespace ComRow {

void Redraw() {
    Vantrel::EventSystem::S().Send(Vantrel::GEID::UpdateGamingObject, {});
}

void LockBaseState(int key, Engine::Button* sub, Engine::InputField* state, Engine::Text* title,
                   std::string_view initial, std::string_view change) {
    const bool locked = key == 0;
    // The three widgets are tested one by one, so a row without one of them can pass null and
    // still lock the rest.
    if (sub) sub->gameObject()->SetActive(!locked);
    if (state) state->SetInteractable(!locked);
    if (title) title->SetText(std::string(locked ? initial : change));
}

void OnIntKeepingLineBreaks(Engine::InputField* field, Engine::Behaviour* owner, std::string message,
                            ComInput::Report where, std::function<void(int)> handler) {
    // Message and handler are moved into the closure because it runs at the end of a later edit,
    // after this call has returned.
    ComInput::OnEndEdit(
        field, owner,
        [message = std::move(message), where, handler = std::move(handler)](const std::string& text) {
            if (text.empty()) return;
            if (const std::optional<int> value = ComInput::TryInt(text, message, where)) handler(*value);
        });
}

std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> parts;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        if (!part.empty()) parts.emplace_back(part);
        // The last part ends the loop here, before the prefix is cut: npos + 1 wraps to 0, which
        // would remove nothing and loop forever. For "4,9," the parts are "4", "9" and an empty
        // rest that is skipped.
        if (comma == std::string_view::npos) return parts;
        text.remove_prefix(comma + 1);
    }
}

std::string JoinList(const std::vector<std::string>& items) {
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The comma goes before each item but the first. An empty item still gets one, so {"a",
        // "", "b"} gives "a,,b", which SplitList reads back as two parts.
        if (i > 0) joined += ',';
        joined += items[i];
    }
    return joined;
}

std::string JoinList(const std::vector<int>& items) {
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (int item : items)
        texts.push_back(std::to_string(item));
    return JoinList(texts);
}

} // namespace ComRow
