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
// the path.
//
// Runtime types: a hierarchy whose objects sit behind base-class pointers adds, in every class,
//     virtual void VisitFields(Vantrel::JsonWriter& v) { Fields(v); }   // `override` in derived classes
//     virtual void VisitFields(Vantrel::JsonReader& v) { Fields(v); }
// and is then written and filled by the dynamic type of each object. No type names are written, so reading
// into an empty pointer always makes the declared type.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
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

// A document that does not parse or does not fit the object, or an object graph that cannot be written.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(std::string reason);

    const char* what() const noexcept override { return m_What.c_str(); }
    const std::string& reason() const { return m_Reason; }
    // Member path from the document root, e.g. "BaseDataMap.12.ID"; empty at the root.
    const std::string& path() const { return m_Path; }
    void PrependPath(std::string_view segment);

private:
    std::string m_Reason;
    std::string m_Path;
    std::string m_What;
};

class JsonWriter;
class JsonReader;

namespace JsonDetail {

inline constexpr int kMaxDepth = 256;

void AppendString(std::string& out, std::string_view text);
void AppendFloat(std::string& out, float value);
void AppendFloat(std::string& out, double value);
double ReadFloating(const JsonDom& value);
std::int64_t ReadSigned(const JsonDom& value, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const JsonDom& value, std::uint64_t max);
std::int64_t ParseSignedKey(std::string_view key, std::int64_t min, std::int64_t max);
std::uint64_t ParseUnsignedKey(std::string_view key, std::uint64_t max);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
[[noreturn]] void Fail(std::string reason);
[[noreturn]] void Mismatch(const char* expected, const JsonDom& found);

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
        out += std::to_string(key);
        out += '"';
    }
}

template <class K> K ParseKey(const std::string& key) {
    if constexpr (std::same_as<K, std::string>) {
        return key;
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
        if (!m_First) m_Out += ',';
        m_First = false;
        JsonDetail::AppendString(m_Out, name);
        m_Out += ':';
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

// Applies one member of a JSON object to the field of the same name. Used through the free functions below.
class JsonReader {
public:
    // How a read treats what the target already holds.
    struct Mode {
        int depth = 0;
        // Lists and maps are emptied before they are filled (an exact copy instead of a merge).
        bool replace = false;
    };

    JsonReader(std::string_view member, const JsonDom& value, bool ignoreCase, Mode mode)
        : m_Member(member), m_Value(value), m_IgnoreCase(ignoreCase), m_Mode(mode) {}

    template <class T> void operator()(std::string_view name, T& field) {
        if (!Claim(name)) return;
        try {
            Read(m_Value, field, m_Mode);
        } catch (JsonError& e) {
            e.PrependPath(m_Member);
            throw;
        }
    }

    template <class T> void WriteOnly(std::string_view name, const T&) { Claim(name); }

    bool matched() const { return m_Matched; }

    // Fills `target` from `value` by the reading rules.
    template <class T> static void Read(const JsonDom& value, T& target) { Read(value, target, Mode{}); }
    template <class T> static void Read(const JsonDom& value, T& target, Mode mode);

private:
    bool Claim(std::string_view name) {
        if (m_Matched) return false;
        m_Matched = m_IgnoreCase ? JsonDetail::EqualsIgnoreCase(name, m_Member) : name == m_Member;
        return m_Matched;
    }

    template <class T> static void Object(const JsonDom& value, T& object, Mode mode);

    std::string_view m_Member;
    const JsonDom& m_Value;
    bool m_IgnoreCase;
    Mode m_Mode;
    bool m_Matched = false;
};

template <class T> void JsonWriter::Value(const T& value) {
    using namespace JsonDetail;
    if constexpr (std::same_as<T, bool>) {
        m_Out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        m_Out += std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (Integer<T>) {
        m_Out += std::to_string(value);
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

template <class T> void JsonReader::Read(const JsonDom& value, T& target, Mode mode) {
    using namespace JsonDetail;
    if constexpr (std::same_as<T, bool>) {
        if (!value.is_boolean()) Mismatch("a boolean", value);
        target = value.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        U raw{};
        Read(value, raw, mode);
        target = static_cast<T>(raw);
    } else if constexpr (Integer<T>) {
        if constexpr (std::is_signed_v<T>)
            target = static_cast<T>(
                ReadSigned(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        else
            target = static_cast<T>(ReadUnsigned(value, std::numeric_limits<T>::max()));
    } else if constexpr (std::same_as<T, float>) {
        const double d = ReadFloating(value);
        if (d > std::numeric_limits<float>::max())
            target = std::numeric_limits<float>::infinity();
        else if (d < -std::numeric_limits<float>::max())
            target = -std::numeric_limits<float>::infinity();
        else
            target = static_cast<float>(d);
    } else if constexpr (std::same_as<T, double>) {
        target = ReadFloating(value);
    } else if constexpr (IsOptional<T>::value) {
        if (value.is_null()) {
            target.reset();
            return;
        }
        if (!target) target.emplace();
        Read(value, *target, mode);
    } else if constexpr (IsPointer<T>::value) {
        using Pointee = typename T::element_type;
        if (value.is_null()) {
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
        Read(value, *target, mode);
    } else if constexpr (std::same_as<T, std::string>) {
        if (value.is_null())
            target.clear();
        else if (!value.is_string())
            Mismatch("a string", value);
        else
            target = value.get_ref<const std::string&>();
    } else if constexpr (MapLike<T>) {
        if (value.is_null()) {
            target = T();
            return;
        }
        if (!value.is_object()) Mismatch("an object", value);
        if (mode.replace) target.clear();
        for (auto it = value.begin(); it != value.end(); ++it) {
            try {
                auto key = ParseKey<typename T::key_type>(it.key());
                typename T::mapped_type entry{};
                Read(it.value(), entry, mode);
                target.insert_or_assign(std::move(key), std::move(entry));
            } catch (JsonError& e) {
                e.PrependPath(it.key());
                throw;
            }
        }
    } else if constexpr (IsStdArray<T>::value) {
        if (value.is_null()) {
            target = T{};
            return;
        }
        if (!value.is_array()) Mismatch("an array", value);
        for (std::size_t i = 0; i < target.size(); ++i) {
            target[i] = typename T::value_type{};
            if (i >= value.size()) continue;
            try {
                Read(value[i], target[i], mode);
            } catch (JsonError& e) {
                e.PrependPath(std::to_string(i));
                throw;
            }
        }
    } else if constexpr (Sequence<T>) {
        if (value.is_null()) {
            target = T();
            return;
        }
        if (!value.is_array()) Mismatch("an array", value);
        if (mode.replace) target.clear();
        for (std::size_t i = 0; i < value.size(); ++i) {
            typename T::value_type item{};
            try {
                Read(value[i], item, mode);
            } catch (JsonError& e) {
                e.PrependPath(std::to_string(i));
                throw;
            }
            target.push_back(std::move(item));
        }
    } else if constexpr (HasFields<T>) {
        if (value.is_null()) {
            if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>)
                target = T();
            else
                Fail("cannot reset an object of an abstract class");
            return;
        }
        Object(value, target, mode);
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON form: give it a Fields member");
    }
}

template <class T> void JsonReader::Object(const JsonDom& value, T& object, Mode mode) {
    if (!value.is_object()) JsonDetail::Mismatch("an object", value);
    if (mode.depth >= JsonDetail::kMaxDepth) JsonDetail::Fail("document nested too deeply");
    ++mode.depth;
    for (auto it = value.begin(); it != value.end(); ++it) {
        for (bool ignoreCase : {false, true}) {
            JsonReader member(it.key(), it.value(), ignoreCase, mode);
            if constexpr (JsonDetail::HasReaderDispatch<T>)
                object.VisitFields(member);
            else
                object.Fields(member);
            if (member.matched()) break;
        }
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

// Fills `target` in place from a document or text by the reading rules. A document that is only null is an
// error. Throws JsonError.
template <class T, std::same_as<JsonDom> D> void FromJson(T& target, const D& document) {
    if (document.is_null()) JsonDetail::Fail("the document holds no value (null)");
    JsonReader::Read(document, target);
}

template <class T> void FromJson(T& target, std::string_view text) {
    const JsonDom document = ParseJson(text);
    FromJson(target, document);
}

} // namespace Vantrel
