/*
 * Fixes the exact text ToJson writes, and what FromJson accepts, changes and rejects. A type takes
 * part through a template Fields method that hands its names and members to a visitor; writer and
 * reader share that method, so its call order is also the order of the text. Reading fills an
 * existing object, which means results depend on what the target held before: many tests prepare a
 * target first and then check what was kept, replaced or appended. Errors arrive as JsonError with
 * a path to the failing value.
 */
#include "core/utility/Json.h"

#include "core/collections/MultiDictionary.h"
#include "core/collections/OrderedMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

using Vantrel::FromJson;
using Vantrel::JsonError;
using Vantrel::ToJson;

namespace {

// Enums are written as their number. The gap before 7 shows that it is the value and not the
// position that is written.
enum class Kind { Plain = 0, Fancy = 1, Odd = 7 };

struct Vec3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    template <class V> void Fields(V& v) {
        v("X", X);
        v("Y", Y);
        v("Z", Z);
    }
};

struct Live {
    int CurrentStateIndex = 0;

    template <class V> void Fields(V& v) { v("CurrentStateIndex", CurrentStateIndex); }
};

// Fields here hides the one in Live, so the base members appear only because Live::Fields is
// called by name. Calling it last puts CurrentStateIndex at the end of the text.
struct Entry : Live {
    int StateIndex = 0;
    std::string Image;
    bool Mask = false;

    template <class V> void Fields(V& v) {
        v("StateIndex", StateIndex);
        v("Image", Image);
        v("Mask", Mask);
        Live::Fields(v);
    }
};

struct Container : Live {
    std::map<int, Entry> Map;

    // A new Container already holds an entry at key 0. That entry shows up in written text and
    // stays after reading text that lacks the key.
    Container() { Map.emplace(0, Entry{}); }

    template <class V> void Fields(V& v) {
        v("Map", Map);
        Live::Fields(v);
    }
};

// Holds one member of each shape the tests need. Count, Ratio, Precise and kind start away from
// zero, so a default that was kept can be told from a value that was reset.
struct Document {
    std::optional<std::string> Scene;
    int Count = 3;
    std::int64_t Ticks = 0;
    float Ratio = 1;
    double Precise = 0.5;
    Kind kind = Kind::Fancy;
    Vec3 Position;
    std::map<int, Container> Objects;
    std::map<std::string, std::vector<std::string>> Names;
    std::vector<int> Ids;
    std::shared_ptr<Vec3> Optional;
    std::unique_ptr<Entry> Owned;
    std::array<bool, 3> Days{};

    int Total() const { return Count * 2; }

    template <class V> void Fields(V& v) {
        v("Scene", Scene);
        v("Count", Count);
        v("Ticks", Ticks);
        v("Ratio", Ratio);
        v("Precise", Precise);
        v("kind", kind);
        v("Position", Position);
        v("Objects", Objects);
        v("Names", Names);
        v("Ids", Ids);
        v("Optional", Optional);
        v("Owned", Owned);
        v("Days", Days);
        // Total has no storage to read into, so it goes to the text through WriteOnly, and a
        // matching name in the input is passed over.
        v.WriteOnly("Total", Total());
    }
};

Document MakeDocument() {
    Document d;
    d.Scene = "Enter";
    d.Count = -4;
    d.Ticks = 637900000000000000;
    d.Ratio = 0.25f;
    d.Precise = 1.0 / 3.0;
    d.kind = Kind::Odd;
    d.Position = {1, -2.5f, 100};
    // Indexing creates Container 12 with its key-0 entry, so its Map ends with keys 0 and 1. The
    // inner {2} initialises the Live base, which makes CurrentStateIndex 2.
    d.Objects[12].Map[1] = Entry{{2}, 1, "door_open", true};
    d.Objects[12].CurrentStateIndex = 1;
    // Indexing alone inserts a default Container. std::map sorts its keys, so -3 is written before
    // 12 although it was added later.
    d.Objects[-3];
    d.Names["Enter"] = {"key", "lamp"};
    d.Ids = {5, 6};
    d.Optional = std::make_shared<Vec3>(Vec3{0, 0, 1});
    d.Days = {true, false, true};
    return d;
}

// Integer keys become quoted names, the untouched Owned is null, and Total is -4 * 2 = -8. A
// change in the order of Fields calls changes this text.
constexpr const char* kGolden =
    R"({"Scene":"Enter","Count":-4,"Ticks":637900000000000000,"Ratio":0.25,"Precise":0.3333333333333333,)"
    R"("kind":7,"Position":{"X":1.0,"Y":-2.5,"Z":100.0},"Objects":{"-3":{"Map":{"0":{"StateIndex":0,)"
    R"("Image":"","Mask":false,"CurrentStateIndex":0}},"CurrentStateIndex":0},"12":{"Map":{"0":{)"
    R"("StateIndex":0,"Image":"","Mask":false,"CurrentStateIndex":0},"1":{"StateIndex":1,"Image":)"
    R"("door_open","Mask":true,"CurrentStateIndex":2}},"CurrentStateIndex":1}},"Names":{"Enter":["key",)"
    R"("lamp"]},"Ids":[5,6],"Optional":{"X":0.0,"Y":0.0,"Z":1.0},"Owned":null,"Days":[true,false,true],)"
    R"("Total":-8})";

TEST(JsonWriteTest, GoldenTextAndRoundTrip) {
    const std::string text = ToJson(MakeDocument());
    EXPECT_EQ(text, kGolden);

    Document back;
    back.Objects.clear();
    FromJson(back, text);
    // Comparing a second writing covers the members without needing an equality operator on
    // Document.
    EXPECT_EQ(ToJson(back), text);
}

TEST(JsonWriteTest, FreshObjectWritesDefaultsAndNulls) {
    EXPECT_EQ(ToJson(Document{}),
              R"({"Scene":null,"Count":3,"Ticks":0,"Ratio":1.0,"Precise":0.5,"kind":1,)"
              R"("Position":{"X":0.0,"Y":0.0,"Z":0.0},"Objects":{},"Names":{},"Ids":[],"Optional":null,)"
              R"("Owned":null,"Days":[false,false,false],"Total":6})");
}

TEST(JsonWriteTest, FloatsInShortestFormWithPointZeroWhenWhole) {
    // single chooses the float overload, because the shortest text depends on the width: a third
    // needs 0.33333334 as a float and 0.3333333333333333 as a double. JSON has no infinity or NaN,
    // so those are written as strings, which the reader takes back for floating-point targets.
    struct Case {
        double value;
        bool single;
        const char* text;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {1, true, "1.0"},
        {0.5, true, "0.5"},
        {0.1, true, "0.1"},
        {-0.0, true, "-0.0"},
        {16777216, true, "16777216.0"},
        {1e20, true, "1e+20"},
        {1.0 / 3.0, true, "0.33333334"},
        {0.1, false, "0.1"},
        {1.0 / 3.0, false, "0.3333333333333333"},
        {-12, false, "-12.0"},
        {inf, false, "\"Infinity\""},
        {-inf, true, "\"-Infinity\""},
        {std::numeric_limits<double>::quiet_NaN(), false, "\"NaN\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = c.single ? ToJson(static_cast<float>(c.value)) : ToJson(c.value);
        EXPECT_EQ(text, c.text);
        // NaN is unequal to itself, so EXPECT_EQ could not confirm it.
        if (std::isnan(c.value)) {
            double back = 0;
            FromJson(back, text);
            EXPECT_TRUE(std::isnan(back));
        } else if (c.single) {
            float back = 7;
            FromJson(back, text);
            EXPECT_EQ(back, static_cast<float>(c.value));
        } else {
            double back = 7;
            FromJson(back, text);
            EXPECT_EQ(back, c.value);
        }
    }
}

TEST(JsonWriteTest, StringEscapes) {
    struct Case {
        std::string in;
        const char* out;
    };
    // The explicit lengths keep the embedded zero byte inside the string. Control characters,
    // including U+007F and U+0085, are escaped, while other non-ASCII text passes through as
    // UTF-8. A byte that is not valid UTF-8 turns into U+FFFD, one for each byte: the three bytes
    // of an encoded surrogate give three.
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"quote\"back\\slash", R"("quote\"back\\slash")"},
        {"a\nb\tc\r\b\f", R"("a\nb\tc\r\b\f")"},
        {std::string("\x01\x1f\x7f", 3), R"("\u0001\u001f\u007f")"},
        {std::string("nul\0x", 5), R"("nul\u0000x")"},
        {"slash/ü中文", "\"slash/ü中文\""},
        {"\xC2\x85", R"("\u0085")"},
        {"bad\xFF\xC3", "\"bad\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& c : cases) {
        const std::string text = ToJson(c.in);
        EXPECT_EQ(text, c.out) << c.in;
        std::string back;
        FromJson(back, text);
        // Replaced bytes cannot be recovered, so the inputs holding them are read back without
        // comparing the result.
        if (c.in.find('\xFF') == std::string::npos && c.in.find('\xED') == std::string::npos) {
            EXPECT_EQ(back, c.in);
        }
    }
}

struct Node {
    std::shared_ptr<Node> Next;
    template <class V> void Fields(V& v) { v("Next", Next); }
};

TEST(JsonWriteTest, SelfReferenceIsAnError) {
    auto a = std::make_shared<Node>();
    a->Next = std::make_shared<Node>();
    EXPECT_EQ(ToJson(*a), R"({"Next":{"Next":null}})");
    // The second node now points back to the first. The writer meets a again two steps down, hence
    // the path Next.Next.
    a->Next->Next = a;
    try {
        ToJson(a);
        FAIL() << "no error";
    } catch (const JsonError& e) {
        EXPECT_EQ(e.path(), "Next.Next");
        EXPECT_NE(std::string(e.what()).find("Self referencing loop"), std::string::npos);
    }
    // Two shared pointers that hold each other would keep both nodes alive for good, so the loop
    // is broken by hand.
    a->Next->Next.reset();
}

struct Names {
    int Value = 0;
    int value = 0;
    int Other = 0;
    template <class V> void Fields(V& v) {
        v("Value", Value);
        v("value", value);
        v("Other", Other);
    }
};

TEST(JsonReadTest, NamesMatchExactlyFirstThenIgnoringCase) {
    Names n;
    // "value" has an exact match. "VALUE" has none and goes to Value, the first member that
    // matches without regard to case, rather than overwriting value.
    FromJson(n, R"({"value":1,"VALUE":2,"oTHER":3,"Missing":4})");
    EXPECT_EQ(n.value, 1);
    EXPECT_EQ(n.Value, 2);
    EXPECT_EQ(n.Other, 3);
}

TEST(JsonReadTest, UnknownSkippedMissingKeepDefaultsWriteOnlyNotRead) {
    Document d;
    // "Gone" is skipped with its nested content, and "total" resembles the write-only Total
    // without causing an error.
    FromJson(d, R"({"Count":9,"Gone":{"deep":[1,2]},"total":50})");
    EXPECT_EQ(d.Count, 9);
    EXPECT_EQ(d.Ratio, 1.0f);
    EXPECT_EQ(d.kind, Kind::Fancy);
    EXPECT_FALSE(d.Scene.has_value());
}

TEST(JsonReadTest, FillsInPlace) {
    Document d;
    d.Ids = {1};
    d.Names["Enter"] = {"old"};
    d.Names["Other"] = {"kept"};
    d.Objects[5].Map[3].Image = "kept";
    d.Position.Z = 9;
    // The kinds of member behave differently: a vector gets the new elements appended, a map
    // replaces the keys named in the text and keeps the others, and a nested struct changes only
    // the members given.
    FromJson(d, R"({"Ids":[2,3],"Names":{"Enter":["new"]},"Objects":{"5":{"Map":{"1":{"Image":"one"}}},)"
                R"("7":{"Map":{"0":{"Image":"zero"}}}},"Position":{"X":4}})");
    EXPECT_EQ(d.Ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(d.Names["Enter"], (std::vector<std::string>{"new"}));
    EXPECT_EQ(d.Names["Other"], (std::vector<std::string>{"kept"}));
    EXPECT_EQ(d.Position.X, 4);
    EXPECT_EQ(d.Position.Z, 9);
    // A map entry of the text replaces the entry of that key with one read into a fresh object.
    ASSERT_EQ(d.Objects[5].Map.size(), 2u);
    // The two entries left are key 0 from the fresh Container and key 1 from the text; the old key
    // 3 went with the replaced Container.
    EXPECT_EQ(d.Objects[5].Map.count(3), 0u);
    EXPECT_EQ(d.Objects[5].Map.at(1).Image, "one");
    // A fresh container keeps its constructed key-0 entry unless the text has one.
    ASSERT_EQ(d.Objects[7].Map.size(), 1u);
    EXPECT_EQ(d.Objects[7].Map.at(0).Image, "zero");
}

TEST(JsonReadTest, ContainerDefaultEntryKeptWhenTextLacksIt) {
    Container c;
    // Here the Container is the target itself and not a map entry, so it is filled in place and
    // key 1 joins the constructed key 0.
    FromJson(c, R"({"Map":{"1":{"StateIndex":1,"Image":"b"}}})");
    ASSERT_EQ(c.Map.size(), 2u);
    EXPECT_EQ(c.Map.at(0).Image, "");
    EXPECT_EQ(c.Map.at(1).Image, "b");
}

TEST(JsonOrderedMapTest, OrderFollowsTheTextAndReplacedKeysKeepTheirPlace) {
    Vantrel::OrderedMap<int, Entry> map;
    map.emplace(0, Entry{});
    // The address is kept to show that reading an existing key assigns into the stored entry
    // instead of moving or recreating it.
    const Entry* zero = &map.at(0);
    FromJson(map, R"({"5":{"Image":"five"},"0":{"Image":"zero"},"-2":{"Image":"minus"}})");
    std::vector<int> keys;
    for (const auto& [key, entry] : map)
        keys.push_back(key);
    // Key 0 keeps its first place although the text names 5 before it; new keys follow in text
    // order, where std::map would have put -2 first.
    EXPECT_EQ(keys, (std::vector<int>{0, 5, -2}));
    EXPECT_EQ(&map.at(0), zero);
    EXPECT_EQ(zero->Image, "zero");
    EXPECT_EQ(ToJson(map), R"({"0":{"StateIndex":0,"Image":"zero","Mask":false,"CurrentStateIndex":0},)"
                           R"("5":{"StateIndex":0,"Image":"five","Mask":false,"CurrentStateIndex":0},)"
                           R"("-2":{"StateIndex":0,"Image":"minus","Mask":false,"CurrentStateIndex":0}})");
}

TEST(JsonOrderedMapTest, MultiDictionaryIsAnObjectOfObjects) {
    Vantrel::MultiDictionary<int, std::string, Vec3> dictionary;
    dictionary.Add(2);
    dictionary[2]->emplace("b", Vec3{1, 2, 3});
    dictionary.Add(1);
    dictionary[1]->emplace("a", Vec3{});
    const std::string text = ToJson(dictionary);
    // Key 2 comes before key 1 because the outer dictionary writes in the order of the Add calls.
    EXPECT_EQ(text, R"({"2":{"b":{"X":1.0,"Y":2.0,"Z":3.0}},"1":{"a":{"X":0.0,"Y":0.0,"Z":0.0}}})");
    Vantrel::MultiDictionary<int, std::string, Vec3> back;
    FromJson(back, text);
    EXPECT_TRUE(back.Contains(2, "b"));
    EXPECT_EQ(back[2]->at("b").Z, 3);
    EXPECT_EQ(ToJson(back), text);
}

TEST(JsonReadTest, NullsAndPointers) {
    Document d = MakeDocument();
    // Null empties an optional, a pointer and a vector, and sets a nested struct back to its
    // defaults, so X falls from 1 to 0. An object for the empty Owned pointer creates the Entry.
    FromJson(d, R"({"Scene":null,"Optional":null,"Owned":{"Image":"made"},"Ids":null,"Position":null})");
    EXPECT_FALSE(d.Scene.has_value());
    EXPECT_EQ(d.Optional, nullptr);
    ASSERT_NE(d.Owned, nullptr);
    EXPECT_EQ(d.Owned->Image, "made");
    EXPECT_TRUE(d.Ids.empty());
    EXPECT_EQ(d.Position.X, 0);

    // Once a pointer has an object, reading fills that same object, so the address stays and Image
    // survives text that gives only Mask.
    Entry* before = d.Owned.get();
    FromJson(d, R"({"Owned":{"Mask":true}})");
    EXPECT_EQ(d.Owned.get(), before);
    EXPECT_EQ(d.Owned->Image, "made");
    EXPECT_TRUE(d.Owned->Mask);
}

TEST(JsonReadTest, ArrayReplacedNotAppended) {
    Document d;
    d.Days = {true, true, true};
    // Unlike a vector, the fixed array is filled from its first element, and the third, absent
    // from the text, drops from true to false.
    FromJson(d, R"({"Days":[false,true]})");
    EXPECT_EQ(d.Days, (std::array<bool, 3>{false, true, false}));
}

TEST(JsonReadTest, ErrorsNameThePath) {
    struct Case {
        const char* text;
        const char* path;
        const char* reason;
    };
    // The path joins member names, map keys and array indexes with dots: Names.k.0 is the first
    // element under key k. A key that cannot be converted is still part of it, as in Objects.x.
    // 3000000000 fails because it exceeds the int maximum of 2147483647.
    const Case cases[] = {
        {R"({"Count":null})", "Count", "expected an integer, found null"},
        {R"({"Count":1.5})", "Count", "expected an integer, found number"},
        {R"({"Count":"7"})", "Count", "expected an integer, found string"},
        {R"({"Count":3000000000})", "Count", "integer 3000000000 out of range"},
        {R"({"kind":true})", "kind", "expected an integer, found boolean"},
        {R"({"Ratio":"fast"})", "Ratio", "expected a number, found string"},
        {R"({"Scene":5})", "Scene", "expected a string, found number"},
        {R"({"Ids":{"a":1}})", "Ids", "expected an array, found object"},
        {R"({"Objects":{"x":{}}})", "Objects.x", "key \"x\" is not an integer in range"},
        {R"({"Objects":{"4":{"Map":{"1":{"Mask":0}}}}})", "Objects.4.Map.1.Mask",
         "expected a boolean, found number"},
        {R"({"Names":{"k":[1]}})", "Names.k.0", "expected a string, found number"},
        {R"({"Position":[1]})", "Position", "expected an object, found array"},
    };
    for (const auto& c : cases) {
        Document d;
        try {
            FromJson(d, c.text);
            // ADD_FAILURE records the miss and lets the remaining cases run, which FAIL would not.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const JsonError& e) {
            EXPECT_EQ(e.path(), c.path) << c.text;
            EXPECT_EQ(e.reason(), c.reason) << c.text;
            EXPECT_EQ(std::string(e.what()), std::string(c.path) + ": " + c.reason);
        }
    }
}

TEST(JsonReadTest, DocumentErrors) {
    Document d;
    // Null resets a nested struct but is refused for the document as a whole.
    EXPECT_THROW(FromJson(d, "null"), JsonError);
    EXPECT_THROW(FromJson(d, "{\"Count\":"), JsonError);
    EXPECT_THROW(FromJson(d, ""), JsonError);
    EXPECT_THROW(FromJson(d, "[1]"), JsonError);
    // The reader rejects bad UTF-8, whereas the writer replaces it.
    EXPECT_THROW(FromJson(d, "{\"Scene\":\"\xFF\"}"), JsonError);
}

struct Shape {
    virtual ~Shape() = default;
    int Id = 0;
    template <class V> void Fields(V& v) { v("Id", Id); }
    // A template method cannot be virtual, so one virtual overload per visitor type forwards to
    // Fields and makes the runtime type decide which members are visited.
    virtual void VisitFields(Vantrel::JsonWriter& v) { Fields(v); }
    virtual void VisitFields(Vantrel::JsonReader& v) { Fields(v); }
};

struct Circle : Shape {
    float Radius = 1;
    template <class V> void Fields(V& v) {
        v("Radius", Radius);
        Shape::Fields(v);
    }
    // Both overloads must be repeated in a derived type. The inherited ones would call
    // Shape::Fields and leave Radius out.
    void VisitFields(Vantrel::JsonWriter& v) override { Fields(v); }
    void VisitFields(Vantrel::JsonReader& v) override { Fields(v); }
};

TEST(JsonPolymorphicTest, WrittenAndFilledByRuntimeType) {
    std::vector<std::shared_ptr<Shape>> shapes{std::make_shared<Circle>(), std::make_shared<Shape>(),
                                               nullptr};
    shapes[0]->Id = 4;
    const std::string text = ToJson(shapes);
    EXPECT_EQ(text, R"([{"Radius":1.0,"Id":4},{"Id":0},null])");

    auto circle = std::make_shared<Circle>();
    std::shared_ptr<Shape> slot = circle;
    // The slot already points to a Circle, so that object is filled, Radius included, although the
    // pointer is declared for Shape.
    FromJson(slot, R"({"Radius":2.5,"Id":8})");
    EXPECT_EQ(slot.get(), circle.get());
    EXPECT_EQ(circle->Radius, 2.5f);
    EXPECT_EQ(circle->Id, 8);

    std::vector<std::shared_ptr<Shape>> read;
    FromJson(read, text);
    ASSERT_EQ(read.size(), 3u);
    // The text carries no type name, so an empty pointer gets a plain Shape: the Circle written
    // first comes back without its Radius, which is skipped as unknown.
    EXPECT_EQ(dynamic_cast<Circle*>(read[0].get()), nullptr);
    EXPECT_EQ(read[0]->Id, 4);
    EXPECT_EQ(read[2], nullptr);
}

} // namespace

namespace {

struct Pair {
    int Count = 0;
    std::string Name;
    template <class V> void Fields(V& v) {
        v("Count", Count);
        v("Name", Name);
    }
};

} // namespace

TEST(JsonReadTest, TextIsCheckedAsStrictJson) {
    // Pair has no Skip member, so those cases show that skipped values are checked as strictly as
    // stored ones. Surrogate escapes are refused when their partner is missing, and so is 1e999,
    // which is beyond the range of a double.
    const char* bad[] = {
        R"({"Count":1,})",    R"({"Count":1}x)",       R"({"Count":01})",       R"({"Count":+1})",
        R"({"Count":1.})",    R"({"Count":.5})",       R"({'Count':1})",        R"({"Count" 1})",
        R"({"Name":"a\x"})",  R"({"Name":"\ud800"})",  R"({"Name":"\udc00x"})", "{\"Name\":\"tab\there\"}",
        R"({"Skip":[1,2,]})", R"({"Skip":{"a":tru}})", R"({"Skip":[1 2]})",     R"({"Count":1,"Skip":)",
        R"({"Skip":"\u12"})", R"({"Skip":1e999})",
    };
    for (const char* text : bad) {
        Pair p;
        EXPECT_THROW(FromJson(p, text), JsonError) << text;
    }
}

TEST(JsonReadTest, EscapesNumbersAndSkippedValues) {
    Pair p;
    // A byte-order mark, escaped names and texts, and unknown members of every kind nested deeply.
    std::string text = "\xEF\xBB\xBF {\"Sk\\u0069p\":[{\"a\":[null,true,false,-1.5e3,\"]}\"]},{}],";
    text += "\"C\\u006Funt\" : 42 , \"Name\":\"\\u00e9\\ud83d\\ude00\\n\\\"\\/\"}";
    FromJson(p, text);
    EXPECT_EQ(p.Count, 42);
    EXPECT_EQ(p.Name, "\xC3\xA9\xF0\x9F\x98\x80\n\"/");

    std::string deep(100000, '[');
    deep += std::string(100000, ']');
    EXPECT_NO_THROW(FromJson(p, R"({"Skip":)" + deep + "}")) << "skipping does not recurse";

    struct Case {
        const char* text;
        std::int64_t value;
    };
    const Case integers[] = {
        {"-9223372036854775808", INT64_MIN}, {"9223372036854775807", INT64_MAX}, {"-0", 0}};
    for (const Case& c : integers) {
        // Starting at 1 proves that "-0" really stores a zero.
        std::int64_t v = 1;
        FromJson(v, c.text);
        EXPECT_EQ(v, c.value) << c.text;
    }
    std::int64_t tooBig = 0;
    EXPECT_THROW(FromJson(tooBig, "9223372036854775808"), JsonError);
    std::uint64_t top = 0;
    FromJson(top, "18446744073709551615");
    EXPECT_EQ(top, UINT64_MAX);
    EXPECT_THROW(FromJson(top, "18446744073709551616"), JsonError) << "past 64 bits it is no integer";
    double tiny = 1;
    // Too small for a double, the number becomes 0 instead of an error.
    FromJson(tiny, "1e-400");
    EXPECT_EQ(tiny, 0.0);
    float f = 0;
    FromJson(f, "2.5E+2");
    EXPECT_EQ(f, 250.0f);
}
