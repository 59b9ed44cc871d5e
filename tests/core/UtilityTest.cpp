/*
 * Tests small helpers that turn table text into numbers, vectors, flags and enum values, look up
 * types by name, and swap or deep-copy objects. Most tests run a table of inputs through one
 * function and print the input on failure. The type lookup tests share process-wide state, namely
 * the registered type lists, the module list built from them and a cache of found types. They
 * therefore empty the module list after registering and compare relative sizes and positions
 * instead of absolute ones.
 */
#include "core/utility/Utility.h"

#include "core/system/AssemblySystem.h"
#include "core/utility/DisposeObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Table = Vantrel::Utility::UtilityTable;
using Vantrel::ArgumentException;

namespace UtilityTestTypes {

// The virtual destructor makes the class polymorphic, which the dynamic_cast on a created instance
// needs, and lets a Cat be deleted through an Animal pointer.
class Animal {
public:
    virtual ~Animal() = default;
};
class Cat : public Animal {};
// Unrelated to Animal, so asking for a Stone as an Animal has to fail.
class Stone {
public:
    virtual ~Stone() = default;
};
// Declares nothing of its own, so the text "Probe" has to come from the object's actual type.
class Probe : public Vantrel::DisposeObject {};

// The values are single bits that can be combined. Bits 8, 16 and 32 have no name, which lets a
// test use 17 = 16 + 1 as a number that no set of names gives.
enum class Flags { None = 0, Read = 1, Write = 2, Exec = 4, Big = 64 };
enum class Unnamed { A, B };

} // namespace UtilityTestTypes

// Pairs each value with its text. A specialization like this must be declared before the first use
// that would instantiate the general template.
template <> struct Vantrel::EnumNames<UtilityTestTypes::Flags> {
    using F = UtilityTestTypes::Flags;
    static constexpr std::pair<F, std::string_view> entries[] = {
        {F::None, "None"}, {F::Read, "Read"}, {F::Write, "Write"}, {F::Exec, "Exec"}, {F::Big, "Big"}};
};

namespace {

using UtilityTestTypes::Flags;

TEST(UtilityTableTest, Vectors) {
    struct Case {
        const char* text;
        char split;
        Engine::Vec3 expected;
    };
    // Each part is converted on its own, so in "a|4" the bad first part gives 0 and the 4 is kept.
    // In " 1.5 | -2e1 |+.25|9" blanks are trimmed, -2e1 is -20 and the fourth part is dropped.
    // With ',' as the separator, "1.5|2" is one part that is not a number, so x is 0. Infinity,
    // NaN and hexadecimal forms count as unreadable.
    const Case cases[] = {
        {"3", '|', {3, 0, 0}},
        {"a|4", '|', {0, 4, 0}},
        {"1|2|3", '|', {1, 2, 3}},
        {"1||3", '|', {1, 0, 3}},
        {"", '|', {0, 0, 0}},
        {" 1.5 | -2e1 |+.25|9", '|', {1.5f, -20, 0.25f}},
        {"1.5|2", ',', {0, 0, 0}},
        {"1.5,2", ',', {1.5f, 2, 0}},
        {"inf|nan|0x10", '|', {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const Engine::Vec3 v3 = Table::String2Vector3(c.text, c.split);
        EXPECT_EQ(v3.x, c.expected.x) << c.text;
        EXPECT_EQ(v3.y, c.expected.y) << c.text;
        EXPECT_EQ(v3.z, c.expected.z) << c.text;
        // The two-part version reads the same text and ignores whatever follows the second part.
        const Engine::Vec2 v2 = Table::String2Vector2(c.text, c.split);
        EXPECT_EQ(v2.x, c.expected.x) << c.text;
        EXPECT_EQ(v2.y, c.expected.y) << c.text;
    }
    // Without a separator argument '|' does not split, so the whole text is one unreadable part
    // and x is 0.
    EXPECT_EQ(Table::String2Vector2("1.5|2").x, 0);
    EXPECT_EQ(Table::String2Vector3({}).x, 0);
}

TEST(UtilityTableTest, Numbers) {
    struct Case {
        const char* text;
        float f;
        std::int32_t i;
        std::int64_t l;
    };
    // The whole text must be a number that fits the type, otherwise the result is 0. "1.5" is
    // therefore 0 as an integer, not 1. 2147483648 is one above the 32-bit maximum, so only the
    // 32-bit column falls to 0, and twenty nines overflow both integer columns but still give a
    // float.
    const Case cases[] = {
        {"7", 7, 7, 7},
        {" 7 ", 7, 7, 7},
        {"+12", 12, 12, 12},
        {"-3", -3, -3, -3},
        {"12abc", 0, 0, 0},
        {"1.5", 1.5f, 0, 0},
        {"-2.5e2", -250, 0, 0},
        {"", 0, 0, 0},
        {"- 1", 0, 0, 0},
        {"2147483648", 2147483648.0f, 0, 2147483648LL},
        {"-9223372036854775808", -9223372036854775808.0f, 0, INT64_MIN},
        {"99999999999999999999", 1e20f, 0, 0},
        // One leading sign at most.
        {"+-5", 0, 0, 0},
        {"-+5", 0, 0, 0},
        {"++5", 0, 0, 0},
        {"--5", 0, 0, 0},
        {"+-2.5", 0, 0, 0},
        {" +.5 ", 0.5f, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Table::String2Float(c.text), c.f) << c.text;
        EXPECT_EQ(Table::String2Int(c.text), c.i) << c.text;
        EXPECT_EQ(Table::String2Int64(c.text), c.l) << c.text;
    }
}

TEST(UtilityTableTest, Booleans) {
    // Numbers above zero count as true, not just 1, and surrounding blanks are ignored.
    for (const char* yes : {"1", "2", "true", "True", "TRUE", " true ", " 5"})
        EXPECT_TRUE(Table::String2Bool(yes)) << yes;
    // "-3" is false although it is not zero, and a near miss such as "truth" or "t rue" is false
    // without an error.
    for (const char* no : {"0", "-3", "yes", "", "false", "truth", "t rue"})
        EXPECT_FALSE(Table::String2Bool(no)) << no;
    EXPECT_FALSE(Table::String2Bool({}));
}

TEST(UtilityTableTest, ConfigStringValidity) {
    // The match is exact: three spellings of null are refused, yet "nULL" passes, and a single
    // blank is not trimmed to empty.
    for (const char* invalid : {"-1", "null", "Null", "NULL", ""})
        EXPECT_FALSE(Table::IsConfigStringValid(invalid)) << invalid;
    EXPECT_FALSE(Table::IsConfigStringValid({}));
    for (const char* valid : {"nULL", " ", "0", "-2", "x"})
        EXPECT_TRUE(Table::IsConfigStringValid(valid)) << valid;
}

TEST(UtilityTypeCastTest, ParseEnum) {
    using Vantrel::Utility::TypeCast::ParseEnum;
    struct Case {
        const char* text;
        Flags expected;
    };
    // Names match in any case and combine by bits: "Read, Write" is 1 | 2 = 3, and "read,exec,big"
    // is 1 | 4 | 64 = 69. Numbers are taken as they are, so 17 and -1 pass without a matching
    // name.
    const Case cases[] = {
        {"Read", Flags::Read},
        {"write", Flags::Write},
        {"  EXEC ", Flags::Exec},
        {"Read, Write", static_cast<Flags>(3)},
        {"read,exec,big", static_cast<Flags>(69)},
        {"2", Flags::Write},
        {"+4", Flags::Exec},
        {"17", static_cast<Flags>(17)},
        {"-1", static_cast<Flags>(-1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseEnum<Flags>(c.text), c.expected) << c.text;

    struct Bad {
        const char* text;
        const char* message;
    };
    // The message quotes the whole input even when only one part is wrong, as in "Read,,Write".
    // Blank text has a message of its own.
    const Bad bad[] = {
        {"Rread", "Requested value 'Rread' was not found."},
        {"Read,,Write", "Requested value 'Read,,Write' was not found."},
        {"1x", "Requested value '1x' was not found."},
        {"  ", "Must specify valid information for parsing in the string."},
    };
    for (const auto& c : bad) {
        try {
            // Must throw; reaching the next line is the failure.
            ParseEnum<Flags>(c.text);
            ADD_FAILURE() << c.text;
        } catch (const ArgumentException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(UtilityAssemblyTest, TypesByNameWithACacheOfHits) {
    namespace Assembly = Vantrel::Utility::Assembly;
    Vantrel::TypeList list("UtilityTest");
    list.Add<UtilityTestTypes::Animal>();
    list.Add<UtilityTestTypes::Cat>().As<UtilityTestTypes::Animal>();
    list.Add<UtilityTestTypes::Stone>();
    Vantrel::AssemblySystem::S().Add(list);
    // The module list is built once and then kept. Emptying it makes the next lookup build it
    // again with the list just added.
    Assembly::s_Assemblies.clear();

    try {
        Assembly::GetType("");
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Type name is invalid.");
    }

    // Earlier lookups in the same process may have cached these names, and the counts below hold
    // only if they start out absent.
    for (const char* name :
         {"UtilityTestTypes.Cat", "UtilityTestTypes.Cat, UtilityTest.dll", "UtilityTestTypes.Stone"})
        Assembly::s_CachedTypes.erase(name);
    const std::size_t cached = Assembly::s_CachedTypes.size();
    // Asked twice to show that a miss is not remembered: the cache has the same size afterwards.
    EXPECT_EQ(Assembly::GetType("UtilityTestTypes.Nothing"), nullptr);
    EXPECT_EQ(Assembly::GetType("UtilityTestTypes.Nothing"), nullptr);
    EXPECT_EQ(Assembly::s_CachedTypes.size(), cached);

    const Vantrel::Type* cat = Assembly::GetType("UtilityTestTypes.Cat");
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->Name(), "Cat");
    // The name with its module is a cache key of its own, so one type now fills two entries, hence
    // cached + 2.
    EXPECT_EQ(Assembly::GetType("UtilityTestTypes.Cat, UtilityTest.dll"), cat);
    EXPECT_EQ(Assembly::s_CachedTypes.size(), cached + 2);
    // Everything after the first comma has to equal a listed module name. "UtilityTest" lacks
    // ".dll", and the last case leaves "UtilityTest.dll, UtilityTest.dll", which matches none.
    for (const char* elsewhere : {"UtilityTestTypes.Cat, Unknown.dll", "UtilityTestTypes.Cat, UtilityTest",
                                  "UtilityTestTypes.Cat, UtilityTest.dll, UtilityTest.dll"})
        EXPECT_EQ(Assembly::GetType(elsewhere), nullptr) << elsewhere << ": the module must be a listed one";
    EXPECT_EQ(Assembly::s_CachedTypes.size(), cached + 2);
    EXPECT_EQ(Assembly::s_CachedTypes.at("UtilityTestTypes.Cat"), cat);

    // Works because Cat was registered with As<Animal>(); the caller owns the new object.
    std::unique_ptr<UtilityTestTypes::Animal> animal =
        Assembly::CreateInstance<UtilityTestTypes::Animal>(*cat);
    EXPECT_NE(dynamic_cast<UtilityTestTypes::Cat*>(animal.get()), nullptr);
    const Vantrel::Type* stone = Assembly::GetType("UtilityTestTypes.Stone");
    ASSERT_NE(stone, nullptr);
    // Stone was registered without a link to Animal, so the request is refused with an exception,
    // not a null pointer.
    EXPECT_THROW(Assembly::CreateInstance<UtilityTestTypes::Animal>(*stone),
                 Vantrel::InvalidOperationException);
    EXPECT_NE(Assembly::CreateInstance<UtilityTestTypes::Stone>(), nullptr);
}

TEST(UtilityAssemblyTest, ModulesAndTheirTypesInListOrder) {
    namespace Assembly = Vantrel::Utility::Assembly;
    Vantrel::TypeList first("UtilityFirst");
    first.Add<UtilityTestTypes::Stone>();
    first.Add<UtilityTestTypes::Animal>();
    Vantrel::TypeList second("UtilitySecond");
    second.Add<UtilityTestTypes::Cat>().As<UtilityTestTypes::Animal>();
    Vantrel::AssemblySystem::S().Add(first);
    Vantrel::AssemblySystem::S().Add(second);
    // Both new lists become visible only once the module list is built again.
    Assembly::s_Assemblies.clear();

    std::vector<std::string> modules;
    for (const Assembly::Module& module : Assembly::GetAssemblies())
        modules.push_back(module.FullName);
    // Other tests may have added modules before these, so the check is that the two are neighbours
    // in order, not where they stand.
    const auto firstAt = std::find(modules.begin(), modules.end(), "UtilityFirst.dll");
    ASSERT_NE(firstAt, modules.end());
    ASSERT_NE(firstAt + 1, modules.end());
    EXPECT_EQ(*(firstAt + 1), "UtilitySecond.dll");

    std::vector<std::string> names;
    for (const Vantrel::Type* type : Assembly::GetTypes())
        names.push_back(type->Name());
    const std::vector<std::string> expected{"Stone", "Animal", "Cat"};
    // Searches for the three names as one unbroken run, which leaves room for types of other
    // modules around it.
    EXPECT_NE(std::search(names.begin(), names.end(), expected.begin(), expected.end()), names.end())
        << "the first module's types in their order, then the second's";

    // The two null entries must be gone afterwards, or the comparison with a fresh list fails.
    std::vector<const Vantrel::Type*> results{nullptr, nullptr};
    Assembly::GetTypes(&results);
    EXPECT_EQ(results, Assembly::GetTypes()) << "the list is emptied first";
    try {
        Assembly::GetTypes(nullptr);
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Results is invalid.");
    }

    // Added without emptying the module list, so the list already built stays as it was.
    Vantrel::TypeList later("UtilityLater");
    later.Add<UtilityTestTypes::Probe>();
    Vantrel::AssemblySystem::S().Add(later);
    EXPECT_EQ(Assembly::GetAssemblies().size(), modules.size()) << "a module recorded later is not added";
}

TEST(DisposeObjectTest, TextIsTheShortClassName) {
    UtilityTestTypes::Probe probe;
    // These calls only have to return; none of them may change the text checked below.
    probe.BeginInit();
    probe.EndInit();
    probe.Dispose();
    EXPECT_EQ(probe.ToString(), "Probe");
}

TEST(UtilityCommonTest, Swap) {
    std::string a = "a";
    std::string b = "b";
    Vantrel::Utility::Common::Swap(a, b);
    EXPECT_EQ(a, "b");
    EXPECT_EQ(b, "a");
    // Move-only values show that swapping needs no copy. The address check proves that the same
    // int changed owner.
    auto p = std::make_unique<int>(1);
    auto q = std::make_unique<int>(2);
    int* first = p.get();
    Vantrel::Utility::Common::Swap(p, q);
    EXPECT_EQ(q.get(), first);
}

struct Leaf {
    int Value = 0;
    template <class V> void Fields(V& v) { v("Value", Value); }
};

// Tags and Leaves start with content, so a copy that merged into a default-built Tree would show
// "default" or key 0 again.
struct Tree {
    std::vector<std::string> Tags{"default"};
    std::map<int, Leaf> Leaves{{0, Leaf{}}};
    std::shared_ptr<Leaf> Shared;
    std::optional<std::string> Note;
    template <class V> void Fields(V& v) {
        v("Tags", Tags);
        v("Leaves", Leaves);
        v("Shared", Shared);
        v("Note", Note);
    }
};

TEST(UtilityCommonTest, DeepCopyIsExactAndIndependent) {
    Tree tree;
    tree.Tags = {"x"};
    // Removing the default key leaves only 4. A copy of size 1 then proves that key 0 did not come
    // back from the constructor.
    tree.Leaves.erase(0);
    tree.Leaves[4].Value = 9;
    tree.Shared = std::make_shared<Leaf>(Leaf{3});
    const Tree copy = Vantrel::Utility::Common::DeepCopyByBinary(tree);
    EXPECT_EQ(copy.Tags, (std::vector<std::string>{"x"}));
    ASSERT_EQ(copy.Leaves.size(), 1u);
    EXPECT_EQ(copy.Leaves.at(4).Value, 9);
    ASSERT_NE(copy.Shared, nullptr);
    // A different address with the same value means the pointed-to object was copied, not shared.
    EXPECT_NE(copy.Shared, tree.Shared);
    EXPECT_EQ(copy.Shared->Value, 3);
    EXPECT_FALSE(copy.Note.has_value());
}

struct Base {
    virtual ~Base() = default;
    int A = 0;
    template <class V> void Fields(V& v) { v("A", A); }
    // A virtual function cannot be a template, so each visitor type needs its own overload that
    // forwards to Fields.
    virtual void VisitFields(Vantrel::JsonWriter& v) { Fields(v); }
    virtual void VisitFields(Vantrel::JsonReader& v) { Fields(v); }
};
// Has no fields beyond Base, so the two differ in nothing but their runtime type.
struct Derived : Base {
    void VisitFields(Vantrel::JsonWriter& v) override { Fields(v); }
    void VisitFields(Vantrel::JsonReader& v) override { Fields(v); }
};

TEST(UtilityCommonTest, DeepCopyRefusesWhatItCannotRebuild) {
    std::vector<std::shared_ptr<Base>> same{std::make_shared<Base>()};
    EXPECT_EQ(Vantrel::Utility::Common::DeepCopyByBinary(same).size(), 1u);
    // The pointer type says Base while the object is a Derived. The copy throws rather than
    // quietly returning a plain Base.
    std::vector<std::shared_ptr<Base>> derived{std::make_shared<Derived>()};
    EXPECT_THROW(Vantrel::Utility::Common::DeepCopyByBinary(derived), Vantrel::JsonError);
}

} // namespace
