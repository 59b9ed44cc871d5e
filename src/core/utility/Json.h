// Object graphs to and from JSON text, driven by one field list per data class.
//
// A data class lists its members once, in the order they are written, and both directions use that list:
//
//     class TriggerOtherData : public ComData {
//     public:
//         std::string Scene;
//         int TriggerID = -1;
//         std::optional<std::string> Note;                // null while unset
//         int Total() const { return TriggerID + 1; }
//
//         template <class V> void Fields(V& v) {
//             v("Scene", Scene);                          // v(name, member): written and read back
//             v("TriggerID", TriggerID);
//             v("Note", Note);
//             v.WriteOnly("Total", Total());              // written, never read back
//             ComData::Fields(v);                         // own fields first, then the inherited ones
//         }
//     };
//
// Fields only hands members to the visitor: the writer calls it on objects it may not change.
// `V` is JsonWriter or JsonReader (below); keep Fields a template so other visitors can reuse it.
//
// Value forms:
//   bool                      true / false
//   integers (int, int64...)  JSON integer; reading needs an integer token in the type's range
//   enumerations              their integer value; read from an integer
//   float, double             shortest text that reads back to the same value (std::to_chars), with ".0"
//                             appended when that text has neither '.' nor an exponent (1 -> 1.0);
//                             NaN and infinities as the strings "NaN", "Infinity", "-Infinity"
//   std::string               JSON string (UTF-8; quotes, backslashes and control characters escaped)
//   std::optional<T>          null when empty, else as T
//   std::shared_ptr<T>,       null when empty, else the object pointed to. A pointer that refers back to an
//   std::unique_ptr<T>        object being written is an error. Reading into an empty pointer makes a new T.
//   std::vector/deque/list    JSON array in order; reading appends the items after those already there
//   std::array<T, N>          JSON array; reading replaces the elements (missing ones default, extra ignored)
//   map-like containers       JSON object whose member names are the keys: integer keys in decimal ("12",
//   (OrderedMap, std::map,    "-3"), text keys as they are; entries in the container's order. Reading sets
//   MultiDictionary...)       each key of the text (replacing an entry of the same key, keeping the others),
//                             in the order of the members in the text
//   classes with Fields       JSON object of the listed members; reading fills the existing object in place
//
// Reading rules: the document's members are applied in their order; each finds its field by exact name, else
// by name ignoring ASCII letter case; unknown members are skipped; missing members keep the constructed
// value. A JSON null empties an optional or a pointer and resets a string, container or object held by value
// to its default; a null for a number, bool or enumeration is an error. Any mismatch throws JsonError naming
// the path. The text is read once, straight into the target (no document tree), so a failed read may have
// filled part of the target: read into a fresh object and keep it only on success.
//
// Runtime types: a hierarchy whose objects sit behind base-class pointers adds, in every class,
//     virtual void VisitFields(Vantrel::JsonWriter& v) { Fields(v); }   // `override` in derived classes
//     virtual void VisitFields(Vantrel::JsonReader& v) { Fields(v); }
// and is then written and filled by the dynamic type of each object. No type names are written, so reading
// into an empty pointer always makes the declared type.
#pragma once

#include "core/utility/JsonCursor.h"
#include "core/utility/JsonError.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Vantrel {

using JsonDom = nlohmann::ordered_json;

class JsonWriter;
class JsonReader;

namespace JsonDetail {

inline constexpr int kMaxDepth = 256;

void AppendString(std::string& out, std::string_view text);
// `"name":`, after a comma when `comma`.
void AppendMemberName(std::string& out, std::string_view name, bool comma);
// Decimal digits of an integer, with a minus sign when negative.
template <class I> void AppendInteger(std::string& out, I value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}
void AppendFloat(std::string& out, float value);
void AppendFloat(std::string& out, double value);
double ReadFloating(JsonCursor& cursor);
std::int64_t ReadSigned(JsonCursor& cursor, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(JsonCursor& cursor, std::uint64_t max);
std::int64_t ParseSignedKey(std::string_view key, std::int64_t min, std::int64_t max);
std::uint64_t ParseUnsignedKey(std::string_view key, std::uint64_t max);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
[[noreturn]] void Fail(std::string reason);
[[noreturn]] void Mismatch(const char* expected, JsonCursor::Kind found);

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class T> struct IsPointer : std::false_type {};
template <class T> struct IsPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D> struct IsPointer<std::unique_ptr<T, D>> : std::true_type {};

template <class T> struct IsStdArray : std::false_type {};
template <class T, std::size_t N> struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

template <class T>
concept MapKey = Integer<T> || std::same_as<T, std::string>;

template <class T>
concept MapLike = requires(T& m, const T& cm) {
    typename T::key_type;
    typename T::mapped_type;
    cm.begin()->first;
    cm.begin()->second;
    m.insert_or_assign(std::declval<typename T::key_type>(), std::declval<typename T::mapped_type>());
}
&&MapKey<typename T::key_type>;

template <class T>
concept Sequence = !std::same_as<T, std::string> && requires(T & c, const T& cc) {
    typename T::value_type;
    cc.begin();
    cc.end();
    c.push_back(std::declval<typename T::value_type>());
};

template <class T>
concept HasWriterDispatch = requires(T& t, JsonWriter& w) {
    t.VisitFields(w);
};
template <class T>
concept HasReaderDispatch = requires(T& t, JsonReader& r) {
    t.VisitFields(r);
};
template <class T>
concept HasFields = requires(T& t, JsonWriter& w, JsonReader& r) {
    t.Fields(w);
    t.Fields(r);
}
|| HasWriterDispatch<T>;

template <class K> void AppendKey(std::string& out, const K& key) {
    if constexpr (std::same_as<K, std::string>) {
        AppendString(out, key);
    } else {
        out += '"';
        AppendInteger(out, key);
        out += '"';
    }
}

template <class K> K ParseKey(std::string_view key) {
    if constexpr (std::same_as<K, std::string>) {
        return K(key);
    } else if constexpr (std::is_signed_v<K>) {
        return static_cast<K>(
            ParseSignedKey(key, std::numeric_limits<K>::min(), std::numeric_limits<K>::max()));
    } else {
        return static_cast<K>(ParseUnsignedKey(key, std::numeric_limits<K>::max()));
    }
}

} // namespace JsonDetail

// Writes compact JSON text. As a Fields visitor it writes one member per call.
class JsonWriter {
public:
    // With `exactTypes`, an object behind a pointer whose class is derived from the pointer's class is an
    // error (it could not be read back as that class).
    explicit JsonWriter(std::string& out, bool exactTypes = false) : m_Out(out), m_ExactTypes(exactTypes) {}

    template <class T> void operator()(std::string_view name, const T& value) { Member(name, value); }

    template <class T> void WriteOnly(std::string_view name, const T& value) { Member(name, value); }

    // Appends the JSON form of `value`.
    template <class T> void Value(const T& value);

private:
    template <class T> void Member(std::string_view name, const T& value) {
        JsonDetail::AppendMemberName(m_Out, name, !m_First);
        m_First = false;
        try {
            Value(value);
        } catch (JsonError& e) {
            e.PrependPath(name);
            throw;
        }
    }

    template <class T> void Object(const T& object);

    std::string& m_Out;
    bool m_ExactTypes;
    bool m_First = true;
    int m_Depth = 0;
    std::vector<const void*> m_Writing;
};

// Reads one member of a JSON object, straight from the text, into the field of the same name. Used through
// the free functions below.
class JsonReader {
public:
    // How a read treats what the target already holds.
    struct Mode {
        int depth = 0;
        // Lists and maps are emptied before they are filled (an exact copy instead of a merge).
        bool replace = false;
    };

    // `cursor` stands on the member's value.
    JsonReader(std::string_view member, JsonCursor& cursor, bool ignoreCase, Mode mode)
        : m_Member(member), m_Cursor(cursor), m_IgnoreCase(ignoreCase), m_Mode(mode) {}

    template <class T> void operator()(std::string_view name, T& field) {
        if (!Claim(name)) return;
        m_Consumed = true;
        try {
            Read(m_Cursor, field, m_Mode);
        } catch (JsonError& e) {
            e.PrependPath(m_Member);
            throw;
        }
    }

    template <class T> void WriteOnly(std::string_view name, const T&) { Claim(name); }

    bool matched() const { return m_Matched; }
    // Whether the member's value was read (a write-only field claims its name without reading).
    bool consumed() const { return m_Consumed; }

    // Fills `target` from the value the cursor stands on, by the reading rules.
    template <class T> static void Read(JsonCursor& cursor, T& target) { Read(cursor, target, Mode{}); }
    template <class T> static void Read(JsonCursor& cursor, T& target, Mode mode);
    // Fills `target` from a text holding one JSON value (a null one too).
    template <class T> static void ReadText(std::string_view text, T& target) { ReadText(text, target, Mode{}); }
    template <class T> static void ReadText(std::string_view text, T& target, Mode mode) {
        JsonCursor cursor(text);
        Read(cursor, target, mode);
        cursor.Finish();
    }

private:
    bool Claim(std::string_view name) {
        if (m_Matched) return false;
        m_Matched = m_IgnoreCase ? JsonDetail::EqualsIgnoreCase(name, m_Member) : name == m_Member;
        return m_Matched;
    }

    template <class T> static void Object(JsonCursor& cursor, T& object, Mode mode);

    std::string_view m_Member;
    JsonCursor& m_Cursor;
    bool m_IgnoreCase;
    Mode m_Mode;
    bool m_Matched = false;
    bool m_Consumed = false;
};

template <class T> void JsonWriter::Value(const T& value) {
    using namespace JsonDetail;
    if constexpr (std::same_as<T, bool>) {
        m_Out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        AppendInteger(m_Out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (Integer<T>) {
        AppendInteger(m_Out, value);
    } else if constexpr (std::same_as<T, float> || std::same_as<T, double>) {
        AppendFloat(m_Out, value);
    } else if constexpr (std::same_as<T, std::string>) {
        AppendString(m_Out, value);
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            Value(*value);
        else
            m_Out += "null";
    } else if constexpr (IsPointer<T>::value) {
        if (!value) {
            m_Out += "null";
            return;
        }
        if (m_ExactTypes && typeid(*value) != typeid(typename T::element_type))
            Fail("an object of a derived class behind a base-class pointer cannot be copied");
        const void* address = value.get();
        for (const void* writing : m_Writing)
            if (writing == address) Fail("Self referencing loop detected");
        m_Writing.push_back(address);
        Value(*value);
        m_Writing.pop_back();
    } else if constexpr (MapLike<T>) {
        m_Out += '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first) m_Out += ',';
            first = false;
            AppendKey(m_Out, it->first);
            m_Out += ':';
            try {
                Value(it->second);
            } catch (JsonError& e) {
                if constexpr (std::same_as<typename T::key_type, std::string>)
                    e.PrependPath(it->first);
                else
                    e.PrependPath(std::to_string(it->first));
                throw;
            }
        }
        m_Out += '}';
    } else if constexpr (IsStdArray<T>::value || Sequence<T>) {
        m_Out += '[';
        std::size_t index = 0;
        for (const auto& item : value) {
            if (index != 0) m_Out += ',';
            try {
                Value(static_cast<const typename T::value_type&>(item));
            } catch (JsonError& e) {
                e.PrependPath(std::to_string(index));
                throw;
            }
            ++index;
        }
        m_Out += ']';
    } else if constexpr (HasFields<T>) {
        Object(value);
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON form: give it a Fields member");
    }
}

template <class T> void JsonWriter::Object(const T& object) {
    if (m_Depth >= JsonDetail::kMaxDepth) JsonDetail::Fail("object graph nested too deeply");
    const bool outerFirst = m_First;
    m_First = true;
    ++m_Depth;
    m_Out += '{';
    T& fields = const_cast<T&>(object);
    if constexpr (JsonDetail::HasWriterDispatch<T>)
        fields.VisitFields(*this);
    else
        fields.Fields(*this);
    m_Out += '}';
    --m_Depth;
    m_First = outerFirst;
}

template <class T> void JsonReader::Read(JsonCursor& cursor, T& target, Mode mode) {
    using namespace JsonDetail;
    using Kind = JsonCursor::Kind;
    if constexpr (std::same_as<T, bool>) {
        const Kind kind = cursor.Peek();
        if (kind != Kind::Boolean) Mismatch("a boolean", kind);
        target = cursor.ReadBool();
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        U raw{};
        Read(cursor, raw, mode);
        target = static_cast<T>(raw);
    } else if constexpr (Integer<T>) {
        if constexpr (std::is_signed_v<T>)
            target = static_cast<T>(
                ReadSigned(cursor, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        else
            target = static_cast<T>(ReadUnsigned(cursor, std::numeric_limits<T>::max()));
    } else if constexpr (std::same_as<T, float>) {
        const double d = ReadFloating(cursor);
        if (d > std::numeric_limits<float>::max())
            target = std::numeric_limits<float>::infinity();
        else if (d < -std::numeric_limits<float>::max())
            target = -std::numeric_limits<float>::infinity();
        else
            target = static_cast<float>(d);
    } else if constexpr (std::same_as<T, double>) {
        target = ReadFloating(cursor);
    } else if constexpr (IsOptional<T>::value) {
        if (cursor.Peek() == Kind::Null) {
            cursor.ReadNull();
            target.reset();
            return;
        }
        if (!target) target.emplace();
        Read(cursor, *target, mode);
    } else if constexpr (IsPointer<T>::value) {
        using Pointee = typename T::element_type;
        if (cursor.Peek() == Kind::Null) {
            cursor.ReadNull();
            target.reset();
            return;
        }
        if (!target) {
            if constexpr (std::is_abstract_v<Pointee>) {
                Fail("cannot make an instance of an abstract class");
            } else if constexpr (std::same_as<T, std::shared_ptr<Pointee>>) {
                target = std::make_shared<Pointee>();
            } else {
                target = T(new Pointee());
            }
        }
        Read(cursor, *target, mode);
    } else if constexpr (std::same_as<T, std::string>) {
        const Kind kind = cursor.Peek();
        if (kind == Kind::Null) {
            cursor.ReadNull();
            target.clear();
        } else if (kind != Kind::String) {
            Mismatch("a string", kind);
        } else {
            target.assign(cursor.ReadString());
        }
    } else if constexpr (MapLike<T>) {
        const Kind kind = cursor.Peek();
        if (kind == Kind::Null) {
            cursor.ReadNull();
            target = T();
            return;
        }
        if (kind != Kind::Object) Mismatch("an object", kind);
        if (mode.replace) target.clear();
        cursor.BeginObject();
        std::string storage;
        std::string_view key;
        while (cursor.NextMember(key, storage)) {
            try {
                auto parsed = ParseKey<typename T::key_type>(key);
                typename T::mapped_type entry{};
                Read(cursor, entry, mode);
                target.insert_or_assign(std::move(parsed), std::move(entry));
            } catch (JsonError& e) {
                e.PrependPath(key);
                throw;
            }
        }
    } else if constexpr (IsStdArray<T>::value) {
        const Kind kind = cursor.Peek();
        if (kind == Kind::Null) {
            cursor.ReadNull();
            target = T{};
            return;
        }
        if (kind != Kind::Array) Mismatch("an array", kind);
        for (auto& element : target)
            element = typename T::value_type{};
        cursor.BeginArray();
        for (std::size_t i = 0; cursor.NextItem(); ++i) {
            if (i >= target.size()) {
                cursor.Skip();
                continue;
            }
            try {
                Read(cursor, target[i], mode);
            } catch (JsonError& e) {
                e.PrependPath(std::to_string(i));
                throw;
            }
        }
    } else if constexpr (Sequence<T>) {
        const Kind kind = cursor.Peek();
        if (kind == Kind::Null) {
            cursor.ReadNull();
            target = T();
            return;
        }
        if (kind != Kind::Array) Mismatch("an array", kind);
        if (mode.replace) target.clear();
        cursor.BeginArray();
        for (std::size_t i = 0; cursor.NextItem(); ++i) {
            typename T::value_type item{};
            try {
                Read(cursor, item, mode);
            } catch (JsonError& e) {
                e.PrependPath(std::to_string(i));
                throw;
            }
            target.push_back(std::move(item));
        }
    } else if constexpr (HasFields<T>) {
        if (cursor.Peek() == Kind::Null) {
            cursor.ReadNull();
            if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>)
                target = T();
            else
                Fail("cannot reset an object of an abstract class");
            return;
        }
        Object(cursor, target, mode);
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON form: give it a Fields member");
    }
}

template <class T> void JsonReader::Object(JsonCursor& cursor, T& object, Mode mode) {
    const JsonCursor::Kind kind = cursor.Peek();
    if (kind != JsonCursor::Kind::Object) JsonDetail::Mismatch("an object", kind);
    if (mode.depth >= JsonDetail::kMaxDepth) JsonDetail::Fail("document nested too deeply");
    ++mode.depth;
    cursor.BeginObject();
    std::string storage;
    std::string_view name;
    while (cursor.NextMember(name, storage)) {
        bool matched = false;
        for (bool ignoreCase : {false, true}) {
            JsonReader member(name, cursor, ignoreCase, mode);
            if constexpr (JsonDetail::HasReaderDispatch<T>)
                object.VisitFields(member);
            else
                object.Fields(member);
            if (!member.matched()) continue;
            matched = true;
            if (!member.consumed()) cursor.Skip();
            break;
        }
        if (!matched) cursor.Skip();
    }
}

// The compact JSON text of `value`. Throws JsonError for a reference loop.
template <class T> std::string ToJson(const T& value) {
    std::string out;
    JsonWriter(out).Value(value);
    return out;
}

// Parses `text` into a document; throws JsonError when it is not JSON.
JsonDom ParseJson(std::string_view text);

// Whether the text is a JSON document holding only null.
bool HoldsOnlyNull(std::string_view text);

// Fills `target` in place from JSON text by the reading rules, reading the text once from start to end. A
// document that is only null is an error. Throws JsonError.
template <class T> void FromJson(T& target, std::string_view text) {
    JsonCursor cursor(text);
    if (cursor.Peek() == JsonCursor::Kind::Null) JsonDetail::Fail("the document holds no value (null)");
    JsonReader::Read(cursor, target);
    cursor.Finish();
}

// The same from a parsed document.
template <class T, std::same_as<JsonDom> D> void FromJson(T& target, const D& document) {
    if (document.is_null()) JsonDetail::Fail("the document holds no value (null)");
    std::string text;
    try {
        text = document.dump();
    } catch (const nlohmann::json::exception& e) {
        JsonDetail::Fail(e.what());
    }
    FromJson(target, std::string_view(text));
}

} // namespace Vantrel
