/*
 * Round-trips one sample record through JSON and XML files and decodes text files by their byte
 * order mark. The fixture gives each test its own directory object and a capture of the console,
 * so a test can check the bytes on disk, the returned value and the logged messages together. The
 * record's field visitor drives both writing and reading, and one expected JSON text serves as the
 * reference for either format. Failures are split between a false return with a message and a
 * thrown exception, and the tests pin down which case gives which.
 */
#include "core/utility/TextFile.h"
#include "core/utility/UtilityParse.h"
#include "core/utility/UtilitySerialize.h"

#include "core/collections/OrderedMap.h"

#include "engine/Console.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace Parse = Vantrel::Utility::Parse;
namespace Serialize = Vantrel::Utility::Serialize;

namespace SaveTest {

// On is 3 rather than 1, so the expected "mode":3 shows that the underlying number is written, not
// the position or the name.
enum class Mode { Off = 0, On = 3 };

struct Slot {
    std::string Name;
    float Weight = 1;
    // One template serves writers and readers alike. The order of the calls is the order of the
    // keys in the written text.
    template <class V> void Fields(V& v) {
        v("Name", Name);
        v("Weight", Weight);
    }
};

struct Record {
    int Version = 28;
    std::optional<std::string> Scene;
    Mode mode = Mode::Off;
    Vantrel::OrderedMap<int, Slot> Slots;
    std::vector<std::string> Items;
    // Computed from Version, so the default record gives 28 + 1 = 29.
    int Hp() const { return Version + 1; }
    template <class V> void Fields(V& v) {
        v("Version", Version);
        v("Scene", Scene);
        v("mode", mode);
        v("Slots", Slots);
        v("Items", Items);
        // A computed value has no member to read into, so it is written but skipped on reading.
        v.WriteOnly("Hp", Hp());
    }
};

} // namespace SaveTest

namespace {

using SaveTest::Record;

// Binary mode keeps line ends untranslated, so comparisons see the exact bytes on disk.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a caller reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Key 12 goes in before -1, so the output tells insertion order apart from sorted order.
Record Sample() {
    Record r;
    r.Scene = "Enter";
    r.mode = SaveTest::Mode::On;
    r.Slots[12] = {"lamp", 0.5f};
    r.Slots[-1] = {"key", 2};
    r.Items = {"a", "b"};
    return r;
}

// The two literals join into one line without a break. Slot 12 comes first, as inserted, and the
// whole-numbered Weight 2 is written as 2.0.
constexpr const char* kSampleText =
    R"({"Version":28,"Scene":"Enter","mode":3,"Slots":{"12":{"Name":"lamp","Weight":0.5},)"
    R"("-1":{"Name":"key","Weight":2.0}},"Items":["a","b"],"Hp":29})";

// What the log writes while a test runs.
class Lines {
public:
    struct Line {
        Engine::ConsoleLevel level;
        std::string text;
    };
    // The sink captures this, so the object must stay at one address for as long as the sink is
    // installed.
    Lines() {
        m_Previous = Engine::SetConsoleSink([this](Engine::ConsoleLevel level, std::string_view text) {
            m_Lines.push_back({level, std::string(text)});
        });
    }
    // Puts the earlier sink back before m_Lines is destroyed, so no later message reaches a dead
    // vector.
    ~Lines() { Engine::SetConsoleSink(std::move(m_Previous)); }
    const std::vector<Line>& All() const { return m_Lines; }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Line& line : m_Lines)
            texts.push_back(line.text);
        return texts;
    }
    void Clear() { m_Lines.clear(); }

private:
    std::vector<Line> m_Lines;
    Engine::ConsoleSink m_Previous;
};

// Members are destroyed in reverse order: log restores the earlier sink first, then dir goes.
class UtilityFileTest : public testing::Test {
protected:
    TestSupport::TempDir dir;
    Lines log;
};

TEST_F(UtilityFileTest, JsonWriteReadWriteGivesTheSameText) {
    const auto path = dir.Path() / "record.json";
    ASSERT_TRUE(Parse::JsonWrite(Sample(), path));
    EXPECT_EQ(ReadBytes(path), kSampleText);
    // The temporary file's name is the target's name plus ".tmp", and it must be gone once the
    // write has succeeded.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "record.json.tmp"));

    Record back;
    // A leftover entry shows whether reading replaces the list or appends to it.
    back.Items = {"stale"};
    ASSERT_TRUE(Parse::JsonRead(back, path));
    EXPECT_EQ(back.Items, (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(Parse::JsonWrite(back, dir.Path() / "again.json"));
    EXPECT_EQ(ReadBytes(dir.Path() / "again.json"), kSampleText);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Record:Write Success!", "Record:Read Success!",
                                                     "Record:Write Success!"}));
}

TEST_F(UtilityFileTest, JsonWriteReplacesTheWholeFile) {
    const auto path = dir.Path() / "record.json";
    // These 500 bytes are longer than the new text, so a write without truncation would leave a
    // tail of x.
    WriteBytes(path, std::string(500, 'x'));
    ASSERT_TRUE(Parse::JsonWrite(Record{}, path));
    EXPECT_EQ(ReadBytes(path), R"({"Version":28,"Scene":null,"mode":0,"Slots":{},"Items":[],"Hp":29})");
}

TEST_F(UtilityFileTest, JsonWriteFailureIsLoggedAndReturned) {
    // The parent folder does not exist, and JsonWrite reports that instead of creating it.
    const auto path = dir.Path() / "missing" / "record.json";
    EXPECT_FALSE(Parse::JsonWrite(Sample(), path));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "missing"));
    const auto lines = log.All();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, Engine::ConsoleLevel::Info);
    // rfind with position 0 tests for a prefix. The rest of the message is the system's error
    // text.
    EXPECT_EQ(lines[0].text.rfind("Record Write Failed!:", 0), 0u) << lines[0].text;
    EXPECT_NE(lines[0].text.find("No such file or directory"), std::string::npos) << lines[0].text;

    // A target that cannot be replaced keeps its content and leaves no temporary behind.
    const auto folder = dir.Path() / "taken";
    // A folder with content cannot be replaced by a file, which makes the write fail at its last
    // step.
    std::filesystem::create_directories(folder / "inner");
    EXPECT_FALSE(Parse::JsonWrite(Sample(), folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "inner"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "taken.tmp"));
}

TEST_F(UtilityFileTest, JsonWriteBaseDataNamesTheFileAfterTheFullClassName) {
    const auto folder = dir.Path() / "a" / "b";
    // Unlike JsonWrite, this creates the missing folders a and b. The file name carries the
    // namespace, while the log keeps the short class name.
    ASSERT_TRUE(Parse::JsonWriteBaseData(Sample(), folder));
    EXPECT_EQ(ReadBytes(folder / "SaveTest.Record.json"), kSampleText);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Record:Write Success!"}));

    log.Clear();
    // A regular file stands where a folder is needed, so "sub" cannot be created beneath it.
    const auto blocked = dir.Path() / "file";
    WriteBytes(blocked, "x");
    EXPECT_FALSE(Parse::JsonWriteBaseData(Sample(), blocked / "sub"));
    ASSERT_EQ(log.Texts().size(), 1u);
    EXPECT_EQ(log.Texts()[0].rfind("RecordWrite Failed!:", 0), 0u) << log.Texts()[0];
}

TEST_F(UtilityFileTest, JsonReadOutcomes) {
    Record r = Sample();
    // A missing file is an ordinary outcome: false, and nothing logged.
    EXPECT_FALSE(Parse::JsonRead(r, dir.Path() / "none.json"));
    EXPECT_TRUE(log.All().empty());

    WriteBytes(dir.Path() / "empty.json", "");
    // With the mark removed nothing is left, so this must behave exactly like the empty file.
    WriteBytes(dir.Path() / "bom-only.json", "\xEF\xBB\xBF");
    for (const char* name : {"empty.json", "bom-only.json"}) {
        log.Clear();
        EXPECT_FALSE(Parse::JsonRead(r, dir.Path() / name));
        EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Record:Read Failed!"}));
        EXPECT_EQ(r.Scene, "Enter");
    }

    // Files that have content but yield no record throw instead of returning false. The target
    // keeps its old values, because it is replaced only after a complete read.
    WriteBytes(dir.Path() / "null.json", "null");
    WriteBytes(dir.Path() / "bad.json", "{\"Version\":");
    WriteBytes(dir.Path() / "wrong.json", "{\"Version\":\"x\"}");
    for (const char* name : {"null.json", "bad.json", "wrong.json"}) {
        EXPECT_THROW(Parse::JsonRead(r, dir.Path() / name), Vantrel::JsonError) << name;
        EXPECT_EQ(r.Scene, "Enter");
    }
    std::filesystem::create_directories(dir.Path() / "folder.json");
    EXPECT_THROW(Parse::JsonRead(r, dir.Path() / "folder.json"), std::exception);
}

TEST_F(UtilityFileTest, JsonReadStartsFromANewObject) {
    // Lower-case keys still match Items and Scene, and the unknown key is ignored. Fields absent
    // from the file get their defaults, not the sample's values, so Slots ends up empty.
    WriteBytes(dir.Path() / "r.json", R"({"items":["z"],"scene":"S","Hp":1000,"Unknown":[1]})");
    Record r = Sample();
    ASSERT_TRUE(Parse::JsonRead(r, dir.Path() / "r.json"));
    EXPECT_EQ(r.Items, (std::vector<std::string>{"z"}));
    EXPECT_EQ(r.Scene, "S");
    EXPECT_TRUE(r.Slots.empty());
    EXPECT_EQ(r.Version, 28);
}

TEST_F(UtilityFileTest, TextEncodingsByByteOrderMark) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // Inputs with zero bytes need an explicit length, or the string would stop at the first zero.
    // The little-endian 32-bit mark begins with the same two bytes as the 16-bit one, so the
    // longer mark has to be tried first.
    const Case cases[] = {
        {"plain", "plain"},
        {"\xEF\xBB\xBFok", "ok"},
        {std::string("\xFF\xFEo\0k\0", 6), "ok"},
        {std::string("\xFE\xFF\0o\0k", 6), "ok"},
        {std::string("\xFF\xFE\x2D\x4E", 4), "\xE4\xB8\xAD"},
        {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},
        {std::string("\xFF\xFE\x00\x00o\0\0\0", 8), "o"},
        {std::string("\x00\x00\xFE\xFF\0\0\0o", 8), "o"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Vantrel::DecodeText(c.bytes), c.text);
        WriteBytes(dir.Path() / "t.txt", c.bytes);
        EXPECT_EQ(Vantrel::ReadTextFile(dir.Path() / "t.txt"), c.text);
    }
    // Unlike JsonRead, the plain text reader throws when the file is absent.
    EXPECT_THROW(Vantrel::ReadTextFile(dir.Path() / "absent.txt"), std::system_error);
}

TEST_F(UtilityFileTest, XmlRoundTrip) {
    const std::string path = (dir.Path() / "record.xml").string();
    const Record sample = Sample();
    ASSERT_TRUE(Serialize::SerializeXML(path, &sample));
    const std::string xml = ReadBytes(path);
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?><Record t=\"o\">", 0), 0u) << xml;
    const Record back = Serialize::DeserializeXML<Record>(path);
    // Record has no equality operator, so the copy is compared through its JSON text.
    EXPECT_EQ(Vantrel::ToJson(back), kSampleText);

    // Markup characters, quotes and a line break must survive escaping, and 0.1f must be written
    // with enough digits to read back as the same float.
    SaveTest::Slot odd{"<a & \"b\">\n", 0.1f};
    ASSERT_TRUE(Serialize::SerializeXML(path, &odd));
    const SaveTest::Slot oddBack = Serialize::DeserializeXML<SaveTest::Slot>(path);
    EXPECT_EQ(oddBack.Name, odd.Name);
    EXPECT_EQ(oddBack.Weight, odd.Weight);
}

TEST_F(UtilityFileTest, XmlRefusals) {
    const Record sample;
    EXPECT_FALSE(Serialize::SerializeXML("", &sample));
    EXPECT_FALSE(Serialize::SerializeXML<Record>((dir.Path() / "x.xml").string(), nullptr));
    // With no path to read, the caller gets a default-built record and a message, not an
    // exception.
    EXPECT_EQ(Serialize::DeserializeXML<Record>("").Version, 28);
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"SerializeXML Without Valid Path.", "SerializeXML obj is Null.",
                                        "DeserializeXML Without Valid Path."}));

    const auto path = dir.Path() / "null.xml";
    // The type mark "z" stands for a null root, which also gives a default record plus a message
    // naming the path.
    WriteBytes(path, "<?xml version=\"1.0\"?>\n<Record t=\"z\"/>\n");
    log.Clear();
    EXPECT_EQ(Serialize::DeserializeXML<Record>(path.string()).Version, 28);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"DeserializeXML Failed! " + path.string()}));

    // Malformed documents throw, among them a wrong root name, a missing end tag and an unknown
    // entity.
    for (const char* bad :
         {"<Other t=\"o\"></Other>", "<Record t=\"o\">", "<Record t=\"i\">x</Record>",
          "<Record t=\"o\"><m t=\"s\">v</m></Record>", "<Record t=\"s\">&bogus;</Record>"}) {
        WriteBytes(path, bad);
        EXPECT_THROW(Serialize::DeserializeXML<Record>(path.string()), Vantrel::XmlError) << bad;
    }
    EXPECT_THROW(Serialize::DeserializeXML<Record>((dir.Path() / "absent.xml").string()), std::system_error);
}

} // namespace
