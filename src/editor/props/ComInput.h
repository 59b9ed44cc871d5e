// ComInput: the conventions every property-panel handler follows: typed line breaks dropped, an empty text
// ignored, numbers parsed the same way on every machine (no locale), and a text that does not parse
// reported as its exception on the console followed by the field's message on the console or the toast.
// Console lines go straight to the engine console, outside Log and its levels.
#pragma once

#include "core/Format.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Button;
class Dropdown;
class InputField;
class Toggle;
} // namespace Engine

namespace ComInput {

// A text that is no number of the kind asked for.
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// A number outside the range of its type.
class OverflowException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a field's message goes when its text does not parse.
enum class Report { Console, Tip };

// The text without any "\n" or "\r".
std::string StripLineBreaks(std::string_view text);
// A 32-bit integer: optional white space, an optional sign, decimal digits, optional white space.
int ParseInt(std::string_view text);
// A decimal number ("1", "-2.5", ".5", "1e3") with optional white space around it; "." is the decimal
// point. Infinities, NaN and numbers beyond the float range are refused.
float ParseFloat(std::string_view text);

// One line on the engine console.
void Console(std::string_view line);
// The exception ("FormatException: ...") on the console, then the message (unless empty) on the console or
// the toast.
void Fail(const std::exception& error, std::string_view message, Report where);

// The number, or nothing once the exception and the message were reported (empty text included).
std::optional<int> TryInt(std::string_view text, std::string_view message, Report where);

// The binders below tie a control to a row's handler; the handler runs only while `owner` lives.

// The end of an edit, the text as typed (the panels' own fields, which keep line breaks).
void OnEndEdit(Engine::InputField* field, Engine::Behaviour* owner,
               std::function<void(const std::string&)> handler);

// A button's click.
void OnClick(Engine::Button* button, Engine::Behaviour* owner, std::function<void()> handler);
// A check box: its new state, at once.
void OnToggle(Engine::Toggle* toggle, Engine::Behaviour* owner, std::function<void(bool)> handler);
// The end of an edit, as text: line breaks dropped; an empty text is ignored unless `storeEmpty`.
void OnText(Engine::InputField* field, Engine::Behaviour* owner,
            std::function<void(const std::string&)> handler, bool storeEmpty = false);
// The end of an edit, as a whole number; a text that does not parse is reported with `message`.
void OnInt(Engine::InputField* field, Engine::Behaviour* owner, std::string message, Report where,
           std::function<void(int)> handler);
// The end of an edit, as a decimal number; a text that does not parse is reported with `message`.
void OnFloat(Engine::InputField* field, Engine::Behaviour* owner, std::string message, Report where,
             std::function<void(float)> handler);

// Replaces the list's options by `names` and binds the choice to the handler with the option's position.
void OnChoice(Engine::Dropdown* list, Engine::Behaviour* owner, const std::vector<std::string>& names,
              std::function<void(int)> handler);
// The names of an enumeration's values, in ascending order of value.
template <Vantrel::NamedEnum E> std::vector<std::string> EnumOptions() {
    std::vector<std::pair<E, std::string_view>> entries(std::begin(Vantrel::EnumNames<E>::entries),
                                                        std::end(Vantrel::EnumNames<E>::entries));
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.emplace_back(entry.second);
    return names;
}
// An enumeration's drop-down list: one option per value, the chosen position stored as the value.
template <Vantrel::NamedEnum E>
void OnEnum(Engine::Dropdown* list, Engine::Behaviour* owner, std::function<void(int)> handler) {
    OnChoice(list, owner, EnumOptions<E>(), std::move(handler));
}

// Control writers for UpdateUIData: they show a value without calling any handler.
void Show(Engine::InputField* field, std::string_view text);
void Show(Engine::InputField* field, int value);
void Show(Engine::InputField* field, float value);
void Show(Engine::Toggle* toggle, bool on);
void Show(Engine::Dropdown* list, int position);

} // namespace ComInput
