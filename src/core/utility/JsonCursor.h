#pragma once
// JsonCursor: a pull parser over JSON text that hands out one value at a time, for readers that fill objects
// straight from the text. Strict RFC 8259 syntax (UTF-8 checked, a leading byte-order mark skipped); every
// fault throws JsonError naming the byte offset.
#include <cstdint>
#include <string>
#include <string_view>

namespace Vantrel {

class JsonCursor {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    // A number token: integers without fraction or exponent keep their exact value while they fit 64 bits.
    struct Number {
        enum class Form { Unsigned, Signed, Floating } form = Form::Unsigned;
        std::uint64_t unsignedValue = 0; // Form::Unsigned
        std::int64_t signedValue = 0;    // Form::Signed: the token has a minus sign
        double floatingValue = 0.0;      // every form

        bool integral() const { return form != Form::Floating; }
    };

    explicit JsonCursor(std::string_view text);

    // The kind of the next value (whitespace skipped).
    Kind Peek();
    // The name a type error uses for a kind ("null", "boolean", "number", "string", "array", "object").
    static const char* KindName(Kind kind);

    void ReadNull();
    bool ReadBool();
    Number ReadNumber();
    // The unescaped text of the next string, valid until the cursor moves on.
    std::string_view ReadString();

    // Object members and array items: Begin... consumes the opening bracket; Next... moves past a separator
    // and tells whether another member or item follows (false after the closing bracket).
    void BeginObject();
    // The member's name, viewing the text or, when it has escapes, `storage`; the cursor then stands on its
    // value.
    bool NextMember(std::string_view& name, std::string& storage);
    void BeginArray();
    bool NextItem();

    // Steps over the next value, checking its syntax, however deeply it nests.
    void Skip();
    // Only whitespace may follow the document.
    void Finish();

    // Length of the well-formed UTF-8 sequence (no overlong form, no surrogate) at the start of a non-empty
    // `text` whose first byte is 0x80 or above, or 0 when it is not one.
    static std::size_t Utf8SequenceLength(std::string_view text);

private:
    void SkipSpace();
    [[noreturn]] void Syntax(std::string_view what) const;
    void Expect(char c);
    void Literal(std::string_view word);
    std::string_view Token(); // the characters of a number token
    void AppendCodeUnitEscape();

    std::string_view m_Text;
    std::size_t m_Pos = 0;
    // Per open container: whether a member or item has been read (a separator is due before the next).
    std::string m_Open;
    std::string m_Scratch; // unescaped string text
};

} // namespace Vantrel
