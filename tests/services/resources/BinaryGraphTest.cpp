/*
 * Checks the reader and writer of the binary object graph that stores asset tables, byte by byte
 * where the layout matters. A small builder assembles records by hand; those bytes serve either as
 * the expected output of the writer or as input for the reader. The tests cover round trips, the
 * exact record order, other valid encodings of the same graph, and a table of malformed inputs
 * with the error text each must produce. The last ones feed graphs that claim far more elements
 * than their bytes hold, or that nest very deeply, and require a refusal at a bounded cost.
 */
#include "services/resources/BinaryGraph.h"

#include "services/resources/ResTestApp.h"
#include "support/AllocationMeter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vantrel::AssetData;
using Vantrel::AssetDataPackage;
using Vantrel::BinaryGraph;
using Vantrel::BinaryGraphError;
using SerializeData = AssetDataPackage::SerializeData;
using ABUnit = AssetDataPackage::ABUnit;

// Builds record bytes by hand, in the format's own terms.
class Bytes {
public:
    // Like the other builder calls it returns the object itself, so records are written as one
    // chain. Nothing is validated, which lets the tests build broken graphs on purpose.
    Bytes& U8(int v) {
        m_Data.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    // Lowest byte first: 1 becomes 01 00 00 00 and -1 becomes FF FF FF FF. The value is made
    // unsigned before shifting so that negative ids and counts are cut into plain bit groups.
    Bytes& I32(int32_t v) {
        for (int i = 0; i < 4; ++i)
            m_Data.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // Low byte first as well, so -2 becomes FE FF.
    Bytes& I16(int16_t v) {
        m_Data.push_back(static_cast<uint8_t>(v & 0xFF));
        m_Data.push_back(static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF));
        return *this;
    }
    // The length comes first, seven bits per byte with the lowest group first, and the top bit is
    // set while more groups follow. A length of 300 is written as AC 02. It counts bytes, not
    // characters. The loop runs at least once, so an empty string still writes a single zero byte.
    Bytes& Text(const std::string& s) {
        size_t length = s.size();
        do {
            uint8_t part = length & 0x7F;
            length >>= 7;
            m_Data.push_back(length ? part | 0x80 : part);
        } while (length);
        m_Data.insert(m_Data.end(), s.begin(), s.end());
        return *this;
    }
    // The argument is the id of the root object, and 0 stands for a null root. The last two
    // numbers are the format version, 1.0; the "other version" case changes the first of them to
    // 2.
    Bytes& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    // Id 2 is also the default library of the class and array helpers below, so a plain Library()
    // must be present for their output to be valid.
    Bytes& Library(int32_t id = 2) { return U8(12).I32(id).Text(BinaryGraph::kLibraryName); }
    Bytes& String(int32_t id, const std::string& s) { return U8(6).I32(id).Text(s); }
    // Refers to an object by id. The object may appear later in the stream, and most layouts here
    // rely on that.
    Bytes& Ref(int32_t id) { return U8(9).I32(id); }
    Bytes& Null() { return U8(10); }
    Bytes& End() { return U8(11); }
    // The root class record with its member list (members in declaration order).
    Bytes& PackageClass(int32_t id, int32_t library = 2) {
        // A class record gives its id, name and member count, then the member names, then one type
        // byte per member. Members whose type is a class need a class name and library id
        // afterwards, in member order, so the two arrays have them and the string key does not.
        // The values of the members must follow this record.
        U8(5).I32(id).Text(BinaryGraph::kPackageClass).I32(3);
        Text("mKey").Text("mAbUnitArray").Text("mAssetDataArray");
        U8(1).U8(4).U8(4);
        Text("Vantrel.AssetDataPackage+ABUnit[]").I32(library).Text("Vantrel.AssetData[]").I32(library);
        return I32(library);
    }
    Bytes& UnitClass(int32_t id, int32_t library = 2) {
        // Type 1 is a string and 6 an array of strings. Neither needs extra type information, so
        // the library id follows at once.
        U8(5).I32(id).Text(BinaryGraph::kUnitClass).I32(2).Text("abName").Text("abDepends").U8(1).U8(6);
        return I32(library);
    }
    Bytes& RecordClass(int32_t id, int32_t library = 2) {
        U8(5).I32(id).Text(BinaryGraph::kAssetDataClass).I32(4);
        Text("m_AssetName").Text("m_OwnerBundleName").Text("m_ABIndex").Text("m_AssetType");
        // Two strings and two primitives. The primitives are then described in order: 8 for the
        // 32-bit bundle index and 7 for the 16-bit asset type, matching the I32 and I16 values
        // written after this record.
        U8(1).U8(1).U8(0).U8(0).U8(8).U8(7);
        return I32(library);
    }
    Bytes& ClassArray(int32_t id, int32_t length, const std::string& elementClass, int32_t library = 2) {
        // Writes only the array's header: shape 0 for a plain array, one dimension, its length,
        // and elements of the named class. The caller must then add exactly as many elements, or
        // null runs that cover them.
        return U8(7).I32(id).U8(0).I32(1).I32(length).U8(4).Text(elementClass).I32(library);
    }
    Bytes& Append(const std::vector<uint8_t>& bytes) {
        m_Data.insert(m_Data.end(), bytes.begin(), bytes.end());
        return *this;
    }
    const std::vector<uint8_t>& data() const { return m_Data; }

private:
    std::vector<uint8_t> m_Data;
};

// "ui/panels" depends on one bundle listed before it and one listed after it, and two bundles have
// no dependencies at all.
SerializeData Sample() {
    return ResTest::MakeTable("ui", {{"ui/atlas", {}, {"uiatlas"}},
                                     {"ui/panels", {"ui/atlas", "ui/fonts"}, {"mainpanel", "shoppanel"}},
                                     {"ui/fonts", {}, {}}});
}

// Records compared by value, null elements included.
template <class T>
void ExpectSameElements(const std::optional<std::vector<std::shared_ptr<T>>>& actual,
                        const std::optional<std::vector<std::shared_ptr<T>>>& expected) {
    // An absent array and an empty one are different results. These assertions leave only this
    // helper when they fail, so the calling test carries on.
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (!expected) return;
    ASSERT_EQ(actual->size(), expected->size());
    for (size_t i = 0; i < expected->size(); ++i) {
        // Both sides must agree on being null before either is dereferenced on the next lines.
        ASSERT_EQ((*actual)[i] == nullptr, (*expected)[i] == nullptr) << i;
        if ((*expected)[i]) {
            EXPECT_EQ(*(*actual)[i], *(*expected)[i]) << i;
        }
    }
}

void ExpectSame(const SerializeData& actual, const SerializeData& expected) {
    EXPECT_EQ(actual.mKey, expected.mKey);
    ExpectSameElements(actual.mAbUnitArray, expected.mAbUnitArray);
    ExpectSameElements(actual.mAssetDataArray, expected.mAssetDataArray);
}

// Returns a copy because the pointer refers into root, which ends with this function. A null root
// or one of another type throws, which fails the calling test.
SerializeData ReadPackage(const std::vector<uint8_t>& bytes) {
    std::any root = BinaryGraph::Read(bytes);
    const auto* data = std::any_cast<SerializeData>(&root);
    if (data == nullptr) throw std::runtime_error("the root is not a package");
    return *data;
}

TEST(BinaryGraph, WrittenTableReadsBackUnchanged) {
    SerializeData data = Sample();
    // A null run with a one-byte count reaches 255 at most, so 300 nulls in a row need another
    // form.
    data.mAbUnitArray->insert(data.mAbUnitArray->begin() + 1, 300, nullptr); // a long null run
    data.mAbUnitArray->push_back(nullptr);
    // Covers multi-byte text, negative numbers and an empty, but not null, string in one record.
    data.mAssetDataArray->push_back(std::make_shared<AssetData>("ünïcode/名前", int16_t{-2}, -7, ""));
    ExpectSame(ReadPackage(BinaryGraph::Write(data)), data);
}

// Arrays that were never set must come back unset, not as empty arrays.
TEST(BinaryGraph, AbsentArraysStayAbsent) {
    SerializeData data;
    data.mKey = "empty";
    const SerializeData read = ReadPackage(BinaryGraph::Write(data));
    EXPECT_EQ(read.mKey, "empty");
    EXPECT_FALSE(read.mAbUnitArray);
    EXPECT_FALSE(read.mAssetDataArray);
}

// One bundle "b" without dependencies holding asset "a", laid out record by record as the standard writer
// does: root, the two arrays, the unit, the records (the bundle name met again is a reference).
std::vector<uint8_t> StandardLayout() {
    Bytes b;
    b.Header().Library();
    // Ids run in the order in which objects are first met: 1 is the root, 2 the library, 3 the
    // key, 4 and 5 the two arrays, 6 the unit, 7 and 8 the records, 9 the text "b" and 10 the text
    // "a".
    b.PackageClass(1).String(3, "k").Ref(4).Ref(5);
    b.ClassArray(4, 1, BinaryGraph::kUnitClass).Ref(6);
    // There are two records for one asset, because the bundle itself comes first with a null owner
    // and type 0.
    b.ClassArray(5, 2, BinaryGraph::kAssetDataClass).Ref(7).Ref(8);
    b.UnitClass(6).String(9, "b").Null();
    b.RecordClass(7).Ref(9).Null().I32(0).I16(0);
    // The second record repeats no class description. It names object 7 as the one that described
    // the class and goes straight to its values.
    b.U8(1).I32(8).I32(7).String(10, "a").Ref(9).I32(0).I16(1);
    return b.End().data();
}

TEST(BinaryGraph, WriterLaysOutRecordsAsTheStandardWriter) {
    EXPECT_EQ(BinaryGraph::Write(ResTest::MakeTable("k", {{"b", {}, {"a"}}})), StandardLayout());
}

TEST(BinaryGraph, DependencyListsFollowTheRecordsInBundleOrder) {
    // Ids here are 6 and 7 for the units and 8 and 9 for the bundles' own records. Writing the
    // units then hands out 10 for "x", 11 for its list, 12 for "y" and 13 for its list. The texts
    // "d1" and "d2" get 14 and 15 only when the lists themselves are written, which explains the
    // numbers in the tail.
    const SerializeData data = ResTest::MakeTable("k", {{"x", {"d1"}, {}}, {"y", {"d2", "d1"}, {}}});
    const std::vector<uint8_t> bytes = BinaryGraph::Write(data);
    // The two string arrays close the graph: "x"'s list, then "y"'s ("d1" met again is a reference).
    Bytes tail;
    tail.U8(17).I32(11).I32(1).String(14, "d1");
    tail.U8(17).I32(13).I32(2).String(15, "d2").Ref(14).End();
    // The comparison below steps back from the end by the length of the tail, which is only valid
    // if the output is at least that long.
    ASSERT_GE(bytes.size(), tail.data().size());
    EXPECT_TRUE(std::equal(tail.data().begin(), tail.data().end(), bytes.end() - tail.data().size()));
    ExpectSame(ReadPackage(bytes), data);
}

// The same graph as StandardLayout in another valid encoding: objects inline in their members, strings as
// records of their own met after their first use, members of a class in another order, a second library,
// a dependency list as a string BinaryArray with a null run, and bytes after the end.
TEST(BinaryGraph, ReaderAcceptsAnotherValidEncoding) {
    Bytes b;
    b.Header(20).Library(5);
    b.U8(5).I32(20).Text(BinaryGraph::kPackageClass).I32(3);
    b.Text("mAssetDataArray").Text("mKey").Text("mAbUnitArray").U8(4).U8(1).U8(4);
    b.Text("Vantrel.AssetData[]").I32(5).Text("Vantrel.AssetDataPackage+ABUnit[]").I32(5).I32(5);
    // Values follow the member order declared just above, so the asset array comes first and the
    // key second. Both point to objects that appear later, while the unit array is written in
    // place right after them.
    b.Ref(30).Ref(40);
    b.U8(7).I32(31).U8(0).I32(1).I32(1).U8(4).Text(BinaryGraph::kUnitClass).I32(5);
    b.Library(6);
    // The dependency list sits inside the unit and has three elements: one reference and a run of
    // two nulls.
    b.UnitClass(32, 6).Ref(41).U8(7).I32(33).U8(0).I32(1).I32(3).U8(1).Ref(42).U8(13).U8(2);
    b.U8(7).I32(30).U8(0).I32(1).I32(4).U8(4).Text(BinaryGraph::kAssetDataClass).I32(5);
    b.RecordClass(34, 6).Ref(41).Null().I32(0).I16(0);
    // Two nulls between two records make up the four elements that the array announced.
    b.U8(14).I32(2);
    b.U8(1).I32(35).I32(34).String(43, "a").Ref(41).I32(0).I16(1);
    b.String(40, "k").String(41, "b").String(42, "dep");
    // The reader stops at the end record, so the two bytes after it must not matter.
    b.End().U8(0xEE).U8(0xEE);

    // Nulls are treated differently by kind: in the dependency list they read back as empty
    // strings, in the record array they stay null.
    SerializeData expected = ResTest::MakeTable("k", {{"b", {}, {"a"}}});
    (*expected.mAbUnitArray)[0]->abDepends = std::vector<std::string>{"dep", "", ""};
    expected.mAssetDataArray->insert(expected.mAssetDataArray->begin() + 1, 2, nullptr);
    ExpectSame(ReadPackage(b.data()), expected);
}

// The reader returns whatever type the root has, so callers must check it themselves. A root id of
// 0 gives an empty result without an error.
TEST(BinaryGraph, RootsOtherThanAPackageReadAsWhatTheyAre) {
    Bytes string;
    string.Header().Library().String(1, "just text").End();
    EXPECT_EQ(std::any_cast<std::string>(BinaryGraph::Read(string.data())), "just text");

    Bytes unit;
    unit.Header().Library().UnitClass(1).String(3, "u").Null().End();
    EXPECT_EQ(std::any_cast<ABUnit>(BinaryGraph::Read(unit.data())).abName, "u");

    Bytes null;
    null.Header(0).Library().End();
    EXPECT_FALSE(BinaryGraph::Read(null.data()).has_value());
}

// The message is a fragment that must occur somewhere in the error text, not the whole text.
struct RefusalCase {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* message;
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of a dump
// of its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.what;
}

class BinaryGraphRefusal : public testing::TestWithParam<RefusalCase> {};

// Reading without an error fails the case, and so does an exception of another type, since only
// BinaryGraphError is caught.
TEST_P(BinaryGraphRefusal, IsAnErrorNamingTheFault) {
    try {
        BinaryGraph::Read(GetParam().bytes);
        FAIL() << "read without error";
    } catch (const BinaryGraphError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// Shortens a valid stream to its first bytes; keep must not exceed the length, because resize
// would otherwise pad with zeros.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t keep) {
    bytes.resize(keep);
    return bytes;
}

std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, size_t at, uint8_t value) {
    bytes[at] = value;
    return bytes;
}

// Some offsets count back from the end. RecordClass ends with type bytes 8 and 7 and a four-byte
// library id, so size minus 5 is the 7, which is turned into 9. StandardLayout ends with a
// four-byte index, a two-byte type and the end byte: cutting 6 bytes stops inside the index, and
// cutting 1 removes only the end byte.
INSTANTIATE_TEST_SUITE_P(
    Faults, BinaryGraphRefusal,
    testing::Values(
        RefusalCase{"empty", {}, "ends inside a record"},
        RefusalCase{"no header", Bytes().Library().End().data(), "does not start with a stream header"},
        RefusalCase{"other version", Bytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End().data(), "version 2.0"},
        RefusalCase{"unknown class",
                    Bytes().Header().Library().U8(5).I32(1).Text("System.Object").I32(0).I32(2).End().data(),
                    "class \"System.Object\""},
        RefusalCase{"primitive array record",
                    Bytes().Header().Library().U8(15).I32(1).I32(0).U8(8).End().data(), "record type 15"},
        RefusalCase{"system class record", Bytes().Header().U8(4).I32(1).End().data(), "record type 4"},
        RefusalCase{"wrong member type",
                    Bytes()
                        .Header()
                        .Library()
                        .U8(5)
                        .I32(1)
                        .Text(BinaryGraph::kUnitClass)
                        .I32(2)
                        .Text("abName")
                        .Text("abDepends")
                        .U8(2)
                        .U8(6)
                        .I32(2)
                        .End()
                        .data(),
                    "member abName"},
        RefusalCase{"wrong primitive type",
                    Patched(Bytes().Header().Library().RecordClass(1).data(),
                            Bytes().Header().Library().RecordClass(1).data().size() - 5, 9),
                    "primitive type 9"},
        RefusalCase{"unexpected member",
                    Bytes()
                        .Header()
                        .Library()
                        .U8(5)
                        .I32(1)
                        .Text(BinaryGraph::kUnitClass)
                        .I32(2)
                        .Text("abName")
                        .Text("secret")
                        .U8(1)
                        .U8(6)
                        .I32(2)
                        .End()
                        .data(),
                    "unexpected member \"secret\""},
        RefusalCase{"undeclared library", Bytes().Header().UnitClass(1).End().data(),
                    "library 2 is not declared"},
        RefusalCase{"truncated", Cut(StandardLayout(), StandardLayout().size() - 6), "ends inside a record"},
        RefusalCase{"no message end", Cut(StandardLayout(), StandardLayout().size() - 1),
                    "ends inside a record"},
        RefusalCase{"dangling reference",
                    Bytes().Header().Library().PackageClass(1).String(3, "k").Ref(99).Null().End().data(),
                    "missing or wrong object 99"},
        RefusalCase{"reference to the wrong kind",
                    Bytes().Header().Library().PackageClass(1).String(3, "k").Ref(3).Null().End().data(),
                    "missing or wrong object 3"},
        RefusalCase{"array of another class",
                    Bytes()
                        .Header()
                        .Library()
                        .PackageClass(1)
                        .String(3, "k")
                        .Ref(4)
                        .Null()
                        .ClassArray(4, 0, BinaryGraph::kAssetDataClass)
                        .End()
                        .data(),
                    "does not hold Vantrel.AssetDataPackage+ABUnit"},
        RefusalCase{"duplicate id", Bytes().Header().Library().String(1, "a").String(1, "b").End().data(),
                    "object id 1 appears twice"},
        RefusalCase{
            "huge array length",
            Bytes().Header().Library().ClassArray(1, 0x7FFFFFFF, BinaryGraph::kUnitClass).End().data(),
            "array length"},
        RefusalCase{
            "null run past the array",
            Bytes().Header().Library().ClassArray(1, 2, BinaryGraph::kUnitClass).U8(13).U8(3).End().data(),
            "run of 3 nulls"},
        RefusalCase{"jagged array",
                    Bytes().Header().Library().U8(7).I32(1).U8(1).I32(1).I32(0).U8(1).End().data(),
                    "not a single array"},
        RefusalCase{"metadata of nothing", Bytes().Header().Library().U8(1).I32(1).I32(7).End().data(),
                    "unknown class metadata 7"},
        RefusalCase{"missing root", Bytes().Header(4).Library().String(1, "x").End().data(),
                    "root object 4 is missing"}));

// Files whose records claim far more than their bytes: arrays filled by one null run each, one array of nulls
// that many units refer to, one long string that many records refer to.
std::vector<uint8_t> ManyNullRuns(int arrays) {
    Bytes b;
    b.Header(0).Library();
    // Each array takes 14 bytes: one for the record type, four for the id, four for the length,
    // one for the run type and four for the run count. The extra byte is the end record.
    const size_t end = b.data().size() + 14u * static_cast<size_t>(arrays) + 1;
    for (int i = 0; i < arrays; ++i) {
        // After the 9 bytes up to and including the length, this is what remains of the file, so
        // every claimed length is no larger than the bytes that follow it. With 1000 arrays the
        // first claims 13992 elements and the last 6, about 7 million in total from some 14 kB.
        const auto left = static_cast<int32_t>(end - b.data().size() - 9);
        b.U8(17).I32(i + 1).I32(left).U8(14).I32(left);
    }
    return b.End().data();
}

std::vector<uint8_t> ManyUnitsSharingNulls(int units) {
    // Built first because the length claimed by the array of nulls depends on the size of
    // everything after it.
    Bytes rest;
    rest.PackageClass(1).Null().Ref(2).Null();
    rest.ClassArray(2, units, BinaryGraph::kUnitClass);
    for (int i = 0; i < units; ++i)
        rest.Ref(10 + i);
    // The first unit describes the class and the others reuse that description. All of them name
    // object 5 as their dependency list, so copying the list for each unit would multiply its size
    // by the number of units.
    rest.UnitClass(10).Null().Ref(5);
    for (int i = 1; i < units; ++i)
        rest.U8(1).I32(10 + i).I32(10).Null().Ref(5);
    rest.End();
    // The array of nulls comes first, so that its length may claim every byte after it.
    const auto nulls = static_cast<int32_t>(5 + rest.data().size());
    Bytes b;
    // The 5 added above covers the null run record itself, one type byte and a four-byte count,
    // which also lies after the length field.
    b.Header().Library().U8(17).I32(5).I32(nulls).U8(14).I32(nulls);
    return b.Append(rest.data()).data();
}

std::vector<uint8_t> ManyRecordsSharingText(int records, size_t textBytes) {
    Bytes b;
    b.Header().Library().PackageClass(1).Null().Null().Ref(2);
    b.ClassArray(2, records, BinaryGraph::kAssetDataClass);
    for (int i = 0; i < records; ++i)
        b.Ref(10 + i);
    // The text is stored once and the later records only refer to it. With 1000 records of 20000
    // bytes, a copy for each would need about 20 million bytes.
    b.RecordClass(10).String(5, std::string(textBytes, 'x')).Null().I32(0).I16(1);
    for (int i = 1; i < records; ++i)
        b.U8(1).I32(10 + i).I32(10).Ref(5).Null().I32(0).I16(1);
    return b.End().data();
}

TEST(BinaryGraph, ReaderMemoryGrowsWithTheFileNotWithTheCountsItClaims) {
    // Peak memory can only be measured in builds that provide these hooks; elsewhere the test is
    // skipped rather than passed.
    if (!TestSupport::AllocationMeter::available()) GTEST_SKIP() << "needs the sanitizer's allocation hooks";
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"arrays of one null run each", ManyNullRuns(1000)},
        {"units sharing one array of nulls", ManyUnitsSharingNulls(300)},
        {"records sharing one long string", ManyRecordsSharingText(1000, 20000)},
    };
    for (const auto& c : cases) {
        bool refused = false;
        // Only the reading is measured. The input bytes were built beforehand and do not count
        // towards the peak.
        const size_t peak = TestSupport::AllocationMeter::PeakOf([&] {
            try {
                BinaryGraph::Read(c.bytes);
            } catch (const BinaryGraphError& e) {
                // Refusal for some other fault does not count: the error must say that the graph
                // claims more than the file's size can hold.
                refused = std::string(e.what()).find("than its size can hold") != std::string::npos;
            }
        });
        EXPECT_TRUE(refused) << c.what;
        // The limit grows with the file, at 64 bytes per input byte, plus a fixed 1 MiB so that
        // small files are not judged on constant overhead.
        EXPECT_LT(peak, 64 * c.bytes.size() + (1u << 20))
            << c.what << ": " << c.bytes.size() << " bytes of file";
    }
}

// Each array has one element, which is the next array written in place, so the depth reaches
// 10000. A reader that recurses without a limit could exhaust the stack here, so the depth has to
// end in an ordinary error.
TEST(BinaryGraph, DeeplyNestedInlineObjectsAreRefusedNotOverflowed) {
    Bytes b;
    b.Header().Library();
    for (int i = 0; i < 10000; ++i)
        b.U8(7).I32(i + 1).U8(0).I32(1).I32(1).U8(4).Text(BinaryGraph::kUnitClass).I32(2);
    EXPECT_THROW(BinaryGraph::Read(b.data()), BinaryGraphError);
}

} // namespace
