#include "editor/rows/ComRow.h"

#include "core/event/EventSystem.h"
#include "core/system/TypeName.h"
#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <utility>

namespace ComRow {

void Redraw() {
    Vantrel::EventSystem::S().Send(Vantrel::GEID::UpdateGamingObject, {});
}

void LockBaseState(int key, Engine::Button* sub, Engine::InputField* state, Engine::Text* title,
                   std::string_view initial, std::string_view change) {
    const bool locked = key == 0;
    if (sub) sub->gameObject()->SetActive(!locked);
    if (state) state->SetInteractable(!locked);
    if (title) title->SetText(std::string(locked ? initial : change));
}

void OnIntKeepingLineBreaks(Engine::InputField* field, Engine::Behaviour* owner, std::string message,
                            ComInput::Report where, std::function<void(int)> handler) {
    if (!field) return;
    field->onEndEdit().AddListener([life = Engine::Ref<Engine::Behaviour>(owner),
                                    message = std::move(message), where,
                                    handler = std::move(handler)](const std::string& text) {
        if (!life || text.empty()) return;
        int value = 0;
        try {
            value = ComInput::ParseInt(text);
        } catch (const std::exception& e) {
            ComInput::Fail(e, message, where);
            return;
        }
        handler(value);
    });
}

namespace {

template <class T>
void OnQuiet(Engine::InputField* field, Engine::Behaviour* owner, T (*parse)(std::string_view),
             std::function<void(T)> handler) {
    ComInput::OnText(field, owner, [parse, handler = std::move(handler)](const std::string& text) {
        T value{};
        try {
            value = parse(text);
        } catch (const std::exception& e) {
            Engine::ConsoleWrite(Engine::ConsoleLevel::Exception,
                                 Vantrel::ShortTypeName(typeid(e)) + ": " + e.what());
            return;
        }
        handler(value);
    });
}

} // namespace

void OnIntQuiet(Engine::InputField* field, Engine::Behaviour* owner, std::function<void(int)> handler) {
    OnQuiet<int>(field, owner, &ComInput::ParseInt, std::move(handler));
}

void OnFloatQuiet(Engine::InputField* field, Engine::Behaviour* owner, std::function<void(float)> handler) {
    OnQuiet<float>(field, owner, &ComInput::ParseFloat, std::move(handler));
}

std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> parts;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        if (!part.empty()) parts.emplace_back(part);
        if (comma == std::string_view::npos) return parts;
        text.remove_prefix(comma + 1);
    }
}

std::string JoinList(const std::vector<std::string>& items) {
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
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
