/*
 * Converts between a JSON document and its XML text in both directions. Writing is one recursive
 * walk that appends to a single string. Reading is a recursive descent in which Element handles
 * the tags and Content the value between them, each calling the other for nested values and
 * sharing the position m_At. Both directions pass the root name through the same replacement, so a
 * name given to the writer matches again on reading. Errors in the form end in Fail, which throws
 * XmlError with the position reached.
 */
#include "core/utility/XmlForm.h"

#include <charconv>
#include <cstdint>

namespace Vantrel {

namespace {

// Serves attribute values and element text alike. Tabs and line breaks are written as references
// because XML readers may normalise the raw characters, turning a newline in an attribute into a
// space. The apostrophe can stay since attributes are written in double quotes.
void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\r':
            out += "&#13;";
            break;
        case '\t':
            out += "&#9;";
            break;
        case '\n':
            out += "&#10;";
            break;
        default:
            out += c;
        }
    }
}

// This to_chars overload gives the shortest text that reads back as the same double, independent
// of locale, and 64 bytes are ample for it. A whole value such as 2.0 becomes "2".
void AppendFloating(std::string& out, double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// `name` is null for the root and for array items, which then get no n attribute; object members
// pass their key.
void AppendElement(std::string& out, std::string_view tag, const std::string* name, const JsonDom& value) {
    out += '<';
    out += tag;
    if (name != nullptr) {
        out += " n=\"";
        AppendEscaped(out, *name);
        out += '"';
    }
    // Finishes the start tag, so it has to run after the n attribute and before any content.
    const auto open = [&](const char* kind) {
        out += " t=\"";
        out += kind;
        out += "\">";
    };
    switch (value.type()) {
    case JsonDom::value_t::object:
        open("o");
        for (auto it = value.begin(); it != value.end(); ++it)
            AppendElement(out, "m", &it.key(), it.value());
        break;
    case JsonDom::value_t::array:
        open("a");
        for (const auto& item : value)
            AppendElement(out, "m", nullptr, item);
        break;
    case JsonDom::value_t::string:
        open("s");
        AppendEscaped(out, value.get_ref<const std::string&>());
        break;
    case JsonDom::value_t::boolean:
        open("b");
        out += value.get<bool>() ? "true" : "false";
        break;
    case JsonDom::value_t::number_integer:
        open("i");
        out += std::to_string(value.get<std::int64_t>());
        break;
    case JsonDom::value_t::number_unsigned:
        open("i");
        out += std::to_string(value.get<std::uint64_t>());
        break;
    case JsonDom::value_t::number_float:
        open("f");
        AppendFloating(out, value.get<double>());
        break;
    default:
        // Null closes its own tag, so the function returns before the end tag is appended.
        out += " t=\"z\"/>";
        return;
    }
    out += "</";
    out += tag;
    out += '>';
}

// A reader of exactly the form written above.
class Parser {
public:
    explicit Parser(std::string_view text) : m_Text(text) {}

    JsonDom Document(std::string_view rootName) {
        Blanks();
        if (Ahead("<?xml")) {
            // The declaration is skipped unread; its encoding has no effect on how the bytes are
            // taken.
            const std::size_t end = m_Text.find("?>", m_At);
            if (end == std::string_view::npos) Fail("unterminated declaration");
            m_At = end + 2;
        }
        Blanks();
        std::string name;
        // The root has no use for attributes beyond its kind, hence the null.
        JsonDom root = Element(name, nullptr, 0);
        if (name != rootName) Fail("root element <" + name + "> is not <" + std::string(rootName) + ">");
        Blanks();
        if (m_At != m_Text.size()) Fail("text after the root element");
        return root;
    }

private:
    struct Attributes {
        std::string n;
        bool hasName = false;
        std::string t;
    };

    [[noreturn]] void Fail(const std::string& reason) const {
        throw XmlError("XML form, at " + std::to_string(m_At) + ": " + reason);
    }

    // Near the end substr yields a shorter piece, which compares unequal instead of reading past
    // the text.
    bool Ahead(std::string_view token) const { return m_Text.substr(m_At, token.size()) == token; }
    void Expect(std::string_view token) {
        if (!Ahead(token)) Fail("expected \"" + std::string(token) + "\"");
        m_At += token.size();
    }
    void Blanks() {
        while (m_At < m_Text.size() &&
               (m_Text[m_At] == ' ' || m_Text[m_At] == '\n' || m_Text[m_At] == '\r' || m_Text[m_At] == '\t'))
            ++m_At;
    }

    // Takes everything up to a delimiter without checking that the characters are legal in an XML
    // name.
    std::string Name() {
        const std::size_t start = m_At;
        while (m_At < m_Text.size()) {
            const char c = m_Text[m_At];
            if (c == ' ' || c == '>' || c == '/' || c == '=' || c == '<' || c == '\n' || c == '\t' ||
                c == '\r')
                break;
            ++m_At;
        }
        if (m_At == start) Fail("expected a name");
        return std::string(m_Text.substr(start, m_At - start));
    }

    // Text up to `stop`, entities resolved.
    std::string Text(char stop) {
        // Leaves m_At on `stop`, which the caller must consume. A raw '<' is an error unless it is
        // the stop itself, as it is for element content.
        std::string out;
        while (true) {
            if (m_At >= m_Text.size()) Fail("unterminated text");
            const char c = m_Text[m_At];
            if (c == stop) return out;
            if (c == '<') Fail("unexpected '<'");
            if (c != '&') {
                out += c;
                ++m_At;
                continue;
            }
            const std::size_t end = m_Text.find(';', m_At);
            if (end == std::string_view::npos) Fail("unterminated entity");
            const std::string_view entity = m_Text.substr(m_At + 1, end - m_At - 1);
            m_At = end + 1;
            if (entity == "amp")
                out += '&';
            else if (entity == "lt")
                out += '<';
            else if (entity == "gt")
                out += '>';
            else if (entity == "quot")
                out += '"';
            else if (entity == "apos")
                out += '\'';
            else if (entity.size() > 1 && entity[0] == '#') {
                // Decimal references only: "#13" gives a carriage return, while "#x0D" fails at
                // the 'x'. Codes from 0x80 up are refused because one char could not hold their
                // UTF-8 form.
                unsigned code = 0;
                const auto result = std::from_chars(entity.data() + 1, entity.data() + entity.size(), code);
                if (result.ec != std::errc() || result.ptr != entity.data() + entity.size() || code >= 0x80)
                    Fail("unsupported character reference");
                out += static_cast<char>(code);
            } else
                Fail("unknown entity &" + std::string(entity) + ";");
        }
    }

    JsonDom Element(std::string& name, Attributes* seen, int depth) {
        // Bounds the recursion, so a deeply nested document gives an XmlError instead of
        // exhausting the stack. The root is at depth 0.
        if (depth > JsonDetail::kMaxDepth) Fail("document nested too deeply");
        Expect("<");
        name = Name();
        Attributes attributes;
        while (true) {
            Blanks();
            if (Ahead("/>") || Ahead(">")) break;
            const std::string key = Name();
            // No blanks are accepted around '=' and no single quotes.
            Expect("=\"");
            std::string value = Text('"');
            // Steps over the closing quote at which Text stopped.
            ++m_At;
            // Other attributes are read and dropped; when n or t is repeated, the last one counts.
            if (key == "n") {
                attributes.n = std::move(value);
                attributes.hasName = true;
            } else if (key == "t") {
                attributes.t = std::move(value);
            }
        }
        if (seen != nullptr) *seen = attributes;
        if (Ahead("/>")) {
            m_At += 2;
            // Only null may use the short form. An empty string has to be written <m t="s"></m>,
            // as the writer does.
            if (attributes.t != "z") Fail("empty element of kind \"" + attributes.t + "\"");
            return nullptr;
        }
        Expect(">");
        JsonDom value = Content(attributes.t, depth);
        // Content stops in front of the end tag without consuming it. The end tag must repeat the
        // name and allows no blank before '>'.
        Expect("</");
        if (Name() != name) Fail("mismatched end of <" + name + ">");
        Expect(">");
        return value;
    }

    JsonDom Content(const std::string& kind, int depth) {
        if (kind == "o" || kind == "a") {
            JsonDom value = kind == "o" ? JsonDom::object() : JsonDom::array();
            while (true) {
                Blanks();
                // The end tag is looked for before each child, so an empty object or array returns
                // here on the first round.
                if (Ahead("</")) return value;
                std::string child;
                Attributes attributes;
                JsonDom item = Element(child, &attributes, depth + 1);
                if (kind == "a") {
                    value.push_back(std::move(item));
                    continue;
                }
                // hasName tells a missing n from an empty one, since "" is a valid JSON key. The
                // child's tag name is not checked.
                if (!attributes.hasName) Fail("object member without a name");
                // A repeated member name overwrites the earlier value.
                value[attributes.n] = std::move(item);
            }
        }
        // Blanks are not skipped before this, so a string keeps its leading and trailing spaces.
        const std::string text = Text('<');
        if (kind == "s") return text;
        if (kind == "b") {
            if (text == "true") return true;
            if (text == "false") return false;
            Fail("not a boolean: " + text);
        }
        // The text, not the kind, decides the JSON number type: "2" under "f" comes back as an
        // integer.
        if (kind == "i" || kind == "f") {
            try {
                const JsonDom number = JsonDom::parse(text);
                // Valid JSON that is no number, such as "true", falls through to the same error as
                // text that does not parse.
                if (number.is_number()) return number;
            } catch (const nlohmann::json::exception&) {
            }
            Fail("not a number: " + text);
        }
        if (kind == "z" && text.empty()) return nullptr;
        Fail("unknown kind \"" + kind + "\"");
    }

    std::string_view m_Text;
    std::size_t m_At = 0;
};

// `name` with every character that cannot stand in an element name replaced by '_'.
std::string ElementName(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool other = (c >= '0' && c <= '9') || c == '.' || c == '-';
        // Digits, '.' and '-' may not come first, which the address comparison detects: "3D"
        // becomes "_D" and "List<int>" becomes "List_int_". Each byte of a non-ASCII character
        // gives its own '_'.
        if (!letter && !(other && &c != out.data())) c = '_';
    }
    return out.empty() ? "_" : out;
}

} // namespace

std::string JsonToXml(const JsonDom& document, std::string_view rootName) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    AppendElement(out, ElementName(rootName), nullptr, document);
    return out;
}

JsonDom XmlToJson(std::string_view text, std::string_view rootName) {
    return Parser(text).Document(ElementName(rootName));
}

} // namespace Vantrel
