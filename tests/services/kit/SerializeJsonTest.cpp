/*
 * Covers saving an object as a JSON file and reading it back through Utility::Serialize, both
 * plain and enciphered. Progress names its members in Fields, and the fixture gives each test its
 * own folder, log capture and sample object. Writing returns false for a missing path or object
 * but lets file errors throw. Reading bad input gives a default-built object instead.
 */
#include "services/save/Encrypt.h"
#include "services/save/EncryptCatalogueJson.h"
#include "support/ConsoleCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

using namespace Vantrel;
namespace fs = std::filesystem;

namespace {

struct Progress {
    int level = 0;
    std::string name;
    std::map<int, std::string> notes;

    // The visitor gets each member by reference, so one list can serve both writing and reading.
    // Its order is also the order of the keys in the written text, and renaming a key here changes
    // the file format.
    template <class V> void Fields(V& v) {
        v("level", level);
        v("name", name);
        v("notes", notes);
    }
};

std::string ReadText(const fs::path& file) {
    // Binary mode prevents newline translation, so comparisons see the exact bytes on disk.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SerializeJsonTest : public testing::Test {
protected:
    std::string File(const std::string& name) const { return (temp.Path() / name).string(); }

    TestSupport::TempDir temp;
    TestSupport::ConsoleCapture log;
    Progress sample{3, "attic", {{2, "key"}, {-1, "door"}}};
};

TEST_F(SerializeJsonTest, PlainAndEncipheredFilesReadBack) {
    for (const bool encry : {false, true}) {
        const std::string path = File(encry ? "secret.json" : "plain.json");
        ASSERT_TRUE(Utility::Serialize::SerializeJson(path, &sample, encry));
        const Progress read = Utility::Serialize::DeserializeJson<Progress>(path, encry);
        EXPECT_EQ(read.level, 3);
        EXPECT_EQ(read.name, "attic");
        EXPECT_EQ(read.notes, sample.notes);
    }
    // JSON keys are strings, so the int keys are written in quotes. The std::map puts -1 before 2
    // although the sample lists them the other way round.
    EXPECT_EQ(ReadText(File("plain.json")), R"({"level":3,"name":"attic","notes":{"-1":"door","2":"key"}})");
    // Deciphering the whole file must give exactly the plain file's text, which shows that the
    // cipher is applied to the finished JSON.
    EXPECT_EQ(Encrypt::UnAesStr(ReadText(File("secret.json")), "pralutnegvo", "ytobmerhalq"),
              ReadText(File("plain.json")))
        << "enciphered with the second key pair";
}

TEST_F(SerializeJsonTest, ExistingFileIsReplacedWhole) {
    // The old content is 500 characters, far longer than the new JSON. If the file were not
    // truncated, its last character would still be an x.
    const std::string path = File("p.json");
    { std::ofstream(path) << std::string(500, 'x'); }
    ASSERT_TRUE(Utility::Serialize::SerializeJson(path, &sample, false));
    EXPECT_EQ(ReadText(path).front(), '{');
    EXPECT_EQ(ReadText(path).back(), '}');
}

TEST_F(SerializeJsonTest, WritingRefusesAMissingPathOrObject) {
    EXPECT_FALSE(Utility::Serialize::SerializeJson("", &sample, false));
    EXPECT_FALSE(Utility::Serialize::SerializeJson<Progress>(File("n.json"), nullptr, false));
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Info, "SerializeJson Without Valid Path."));
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Info, "SerializeJson obj is Null."));
    // The null object has to be refused before the file is opened, or an empty file would be left
    // behind.
    EXPECT_FALSE(fs::exists(File("n.json")));
    // Missing folders are not created for the caller; the failed write throws instead of returning
    // false.
    EXPECT_THROW(Utility::Serialize::SerializeJson(File("no/such/folder/p.json"), &sample, false),
                 std::exception)
        << "write errors reach the caller";
}

struct ReadCase {
    const char* name;
    const char* content; // null: no file
    bool encry;
    const char* logged; // null: nothing logged
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

// SerializeJsonTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DeserializeJsonFallback : public SerializeJsonTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(DeserializeJsonFallback, BadInputGivesTheDefault) {
    const std::string path = File("in.json");
    if (GetParam().content) {
        std::ofstream(path, std::ios::binary) << GetParam().content;
    }
    const Progress read = Utility::Serialize::DeserializeJson<Progress>(path, GetParam().encry);
    EXPECT_EQ(read.level, 0);
    EXPECT_TRUE(read.name.empty());
    if (GetParam().logged)
        EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Info, GetParam().logged));
    else
        EXPECT_TRUE(log.Lines().empty());
}

// An empty file is the one case that gives the default without a log line. "%%%%" and the brace of
// plain JSON lie outside the Base64 alphabet, so both fail before any JSON is parsed.
INSTANTIATE_TEST_SUITE_P(
    Files, DeserializeJsonFallback,
    testing::Values(ReadCase{"MissingFile", nullptr, false, "DeserializeJson Failed!"},
                    ReadCase{"EmptyFile", "", true, nullptr},
                    ReadCase{"NotJson", "{level:", false, "DeserializeJson Failed!"},
                    ReadCase{"WrongKind", R"({"level":"high"})", false, "DeserializeJson Failed!"},
                    ReadCase{"NotBase64", "%%%%", true, "DeserializeJson Failed!"},
                    ReadCase{"PlainTextReadAsCipher", R"({"level":1})", true, "DeserializeJson Failed!"}),
    [](const auto& info) { return info.param.name; });

TEST_F(SerializeJsonTest, ReadingNeedsAPathOrAStream) {
    EXPECT_EQ(Utility::Serialize::DeserializeJson<Progress>(std::string(), false).level, 0);
    EXPECT_TRUE(log.Contains("DeserializeJson Without Valid Path."));
    log.Clear();
    // The explicit pointer type selects the stream overload; a null stream is logged and gives the
    // default.
    EXPECT_EQ(Utility::Serialize::DeserializeJson<Progress>(std::unique_ptr<std::istream>(), false).level, 0);
    EXPECT_TRUE(log.Contains("DeserializeJson Failed!"));
    auto stream = std::make_unique<std::istringstream>(R"({"Level":8})");
    EXPECT_EQ(Utility::Serialize::DeserializeJson<Progress>(std::move(stream), false).level, 8)
        << "member names also match ignoring case";
}

} // namespace
