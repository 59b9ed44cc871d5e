/*
 * Turns what a user types or picks in a control into a checked value for a row's handler, and
 * writes values back into controls. The number binders build on OnText, which strips the text and
 * drops empty input; the parsers then either return a value or throw, and a throw ends in Fail
 * with the handler not called. Each binder wraps its listener in Guard, so a control may outlive
 * the row it was bound for. The Show functions use the controls' silent setters, so refreshing a
 * row does not store its values again. Null controls are skipped throughout.
 */
#include "editor/props/ComInput.h"

#include "core/system/TypeName.h"
#include "editor/TipPanel.h"
#include "engine/Console.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace ComInput {

namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";

// The range from tab to carriage return also covers line feed, vertical tab and form feed;
// comparing directly keeps the locale out of it.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Returns a view into the caller's text, not a copy, so it is valid only as long as that text.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The count of leading decimal digits of the text.
std::size_t Digits(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && IsDigit(text[n]))
        ++n;
    return n;
}

// Wraps a handler so that it runs only while its owner lives.
template <class F> auto Guard(Engine::Behaviour* owner, F handler) {
    // Holds a Ref instead of a bare pointer and tests it at each call, so a listener left on a
    // control after its owner is gone does nothing.
    return [life = Engine::Ref<Engine::Behaviour>(owner), handler = std::move(handler)](const auto&... args) {
        if (life) handler(args...);
    };
}

} // namespace

std::string StripLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\n' && c != '\r') out.push_back(c);
    return out;
}

int ParseInt(std::string_view text) {
    std::string_view body = Trim(text);
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // The digits must reach the end of the text, so "12a", "1 2" and a lone sign are refused.
    if (body.empty() || Digits(body) != body.size()) throw FormatException(kBadFormat);
    long long value = 0;
    for (char c : body) {
        value = value * 10 + (c - '0');
        // Checking after each digit keeps a long text from overflowing the long long. One past the
        // int maximum is let through because the sign is not applied yet: 2147483648 is valid
        // after a minus.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            throw OverflowException("Value was either too large or too small for an Int32.");
    }
    if (negative) value = -value;
    // Without a minus, 2147483648 passed the loop and is refused here.
    if (value > std::numeric_limits<int>::max())
        throw OverflowException("Value was either too large or too small for an Int32.");
    return static_cast<int>(value);
}

float ParseFloat(std::string_view text) {
    std::string_view body = Trim(text);
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // digits [. digits] [e [sign] digits], with at least one digit before the exponent
    std::size_t at = Digits(body);
    // Counts digits on both sides of the point: ".5" gives 1 and passes, "." gives 0 and is
    // refused.
    std::size_t mantissa = at;
    if (at < body.size() && body[at] == '.') {
        const std::size_t fraction = Digits(body.substr(at + 1));
        mantissa += fraction;
        at += 1 + fraction;
    }
    if (mantissa == 0) throw FormatException(kBadFormat);
    bool negativeExponent = false;
    if (at < body.size() && (body[at] == 'e' || body[at] == 'E')) {
        std::size_t exp = at + 1;
        if (exp < body.size() && (body[exp] == '+' || body[exp] == '-')) {
            negativeExponent = body[exp] == '-';
            ++exp;
        }
        const std::size_t digits = Digits(body.substr(exp));
        if (digits == 0) throw FormatException(kBadFormat);
        at = exp + digits;
    }
    if (at != body.size()) throw FormatException(kBadFormat);

    double value = 0.0;
    // from_chars ignores the locale but takes no leading plus and would accept "inf" and "nan";
    // the sign removal and the scan above deal with both beforehand.
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    // A number too small for a double, such as 1e-400, becomes zero instead of an error. 1e39 fits
    // a double but not a float, so the branch below refuses it before the cast.
    if (ec == std::errc::result_out_of_range && negativeExponent)
        value = 0.0;
    else if (ec != std::errc() || end != body.data() + body.size() ||
             std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        throw OverflowException("Value was either too large or too small for a Single.");
    return static_cast<float>(negative ? -value : value);
}

void Console(std::string_view line) {
    Engine::ConsoleWrite(Engine::ConsoleLevel::Info, line);
}

void Fail(const std::exception& error, std::string_view message, Report where) {
    // typeid on the reference gives the class actually thrown, so the line names FormatException
    // and not std::exception.
    Engine::ConsoleWrite(Engine::ConsoleLevel::Exception,
                         Vantrel::ShortTypeName(typeid(error)) + ": " + error.what());
    // With an empty message the exception line is the whole report.
    if (message.empty()) return;
    if (where == Report::Tip)
        TipPanel::Send(std::string(message));
    else
        Console(message);
}

std::optional<int> TryInt(std::string_view text, std::string_view message, Report where) {
    try {
        return ParseInt(text);
    } catch (const std::exception& e) {
        Fail(e, message, where);
        return std::nullopt;
    }
}

void OnEndEdit(Engine::InputField* field, Engine::Behaviour* owner,
               std::function<void(const std::string&)> handler) {
    if (field) field->onEndEdit().AddListener(Guard(owner, std::move(handler)));
}

void OnClick(Engine::Button* button, Engine::Behaviour* owner, std::function<void()> handler) {
    if (button) button->onClick().AddListener(Guard(owner, std::move(handler)));
}

void OnToggle(Engine::Toggle* toggle, Engine::Behaviour* owner, std::function<void(bool)> handler) {
    if (toggle) toggle->onValueChanged().AddListener(Guard(owner, std::move(handler)));
}

void OnText(Engine::InputField* field, Engine::Behaviour* owner,
            std::function<void(const std::string&)> handler, bool storeEmpty) {
    if (!field) return;
    field->onEndEdit().AddListener(
        Guard(owner, [handler = std::move(handler), storeEmpty](const std::string& typed) {
            // Stripping comes before the empty test, so a text of line breaks alone counts as
            // empty. Spaces stay: " " reaches the number binders and is reported as a format
            // error.
            const std::string text = StripLineBreaks(typed);
            if (!text.empty() || storeEmpty) handler(text);
        }));
}

void OnInt(Engine::InputField* field, Engine::Behaviour* owner, std::string message, Report where,
           std::function<void(int)> handler) {
    OnText(field, owner,
           [message = std::move(message), where, handler = std::move(handler)](const std::string& text) {
               // TryInt has already reported a failure; testing the optional, not the number, lets
               // a typed 0 through.
               if (const std::optional<int> value = TryInt(text, message, where)) handler(*value);
           });
}

void OnFloat(Engine::InputField* field, Engine::Behaviour* owner, std::string message, Report where,
             std::function<void(float)> handler) {
    OnText(field, owner,
           [message = std::move(message), where, handler = std::move(handler)](const std::string& text) {
               float value = 0.0f;
               try {
                   value = ParseFloat(text);
               } catch (const std::exception& e) {
                   Fail(e, message, where);
                   return;
               }
               // Called outside the try, so an exception from the handler is not reported as a
               // parse failure.
               handler(value);
           });
}

void OnChoice(Engine::Dropdown* list, Engine::Behaviour* owner, const std::vector<std::string>& names,
              std::function<void(int)> handler) {
    if (!list) return;
    // The options are replaced before the listener is added, so filling the list cannot call this
    // handler.
    list->ClearOptions();
    list->AddOptions(names);
    list->onValueChanged().AddListener(Guard(owner, std::move(handler)));
}

void Show(Engine::InputField* field, std::string_view text) {
    if (field) field->SetTextWithoutNotify(std::string(text));
}

void Show(Engine::InputField* field, int value) {
    Show(field, std::to_string(value));
}

void Show(Engine::InputField* field, float value) {
    char buffer[32];
    // Gives the shortest text that reads back as the same float, with "." in any locale: 0.1f
    // shows as "0.1". A failed conversion would show an empty text.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    Show(field, std::string_view(buffer, ec == std::errc() ? static_cast<std::size_t>(end - buffer) : 0));
}

void Show(Engine::Toggle* toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

void Show(Engine::Dropdown* list, int position) {
    if (list) list->SetValueWithoutNotify(position);
}

} // namespace ComInput
