// Table decoding: our column-descriptor decoder against libprotobuf's generic parser (dynamic messages whose
// descriptors are built at run time from the same columns), on every table of the built package and on a
// synthetic table of about 10 MB.
#include "services/config/ProjectModel.h"
#include "services/config/Protobuf.h"

#include <benchmark/benchmark.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace gp = google::protobuf;
namespace Protobuf = Vantrel::Utility::Protobuf;

// Every table and row class as proto2 messages: rows with their int32 and string columns, tables with
// `repeated Row list = 1`.
class DynamicTables {
public:
    // Describes the tables and rows in one file descriptor and builds it once; New then finds a
    // table in it by its class name.
    DynamicTables() {
        gp::FileDescriptorProto file;
        file.set_name("tables.proto");
        file.set_package("bench");
        // The lambda takes the table class as a template argument, so its row type and columns are
        // known at compile time.
        AllConfigTables::ForEach([&]<class Table>() {
            using Row = typename Table::Row;
            gp::DescriptorProto* row = file.add_message_type();
            row->set_name(std::string(Row::ClassName));
            for (const auto& column : Row::Columns()) {
                gp::FieldDescriptorProto* field = row->add_field();
                field->set_name(std::string(column.name));
                // The number comes from the column, because the parser matches fields on the wire
                // by number and not by name.
                field->set_number(static_cast<int>(column.field));
                // Optional, so a row that leaves a column out still parses.
                field->set_label(gp::FieldDescriptorProto::LABEL_OPTIONAL);
                field->set_type(column.IsText() ? gp::FieldDescriptorProto::TYPE_STRING
                                                : gp::FieldDescriptorProto::TYPE_INT32);
            }
            gp::DescriptorProto* table = file.add_message_type();
            table->set_name(std::string(Table::ClassName));
            gp::FieldDescriptorProto* list = table->add_field();
            list->set_name("list");
            list->set_number(1);
            list->set_label(gp::FieldDescriptorProto::LABEL_REPEATED);
            list->set_type(gp::FieldDescriptorProto::TYPE_MESSAGE);
            // The leading dot makes the name fully qualified: for a row class R it is ".bench.R",
            // which is looked up from the root and not relative to the table.
            list->set_type_name("." + file.package() + "." + std::string(Row::ClassName));
        });
        m_File = m_Pool.BuildFile(file);
    }

    // Takes the bare class name, without the package. The prototype belongs to the factory and the
    // new message to the caller, so a message must be gone before this object is.
    std::unique_ptr<gp::Message> New(const std::string& tableClass) {
        const gp::Descriptor* descriptor = m_File->FindMessageTypeByName(tableClass);
        return std::unique_ptr<gp::Message>(m_Factory.GetPrototype(descriptor)->New());
    }

private:
    // Declared before the factory, which holds its address: members are destroyed in reverse
    // order, so the pool outlives the factory.
    gp::DescriptorPool m_Pool;
    // Owned by m_Pool.
    const gp::FileDescriptor* m_File = nullptr;
    gp::DynamicMessageFactory m_Factory{&m_Pool};
};

// One encoded table; the class name selects the decoder in both package benchmarks.
struct TableFile {
    std::string tableClass;
    std::vector<uint8_t> bytes;
};

// The .bytes files of the built package, with the table class each holds.
const std::vector<TableFile>& PackageTables() {
    // Filled on the first call and kept, so both package benchmarks work on the same bytes and
    // reading the disk is not timed.
    static const std::vector<TableFile> files = [] {
        std::vector<TableFile> found;
        std::error_code ec;
        // With an error code a missing folder gives an empty listing instead of an exception; the
        // benchmarks then see no files and skip with a message.
        for (const auto& entry : std::filesystem::directory_iterator(
                 std::string(QUORVANE_PACKAGE_DIR) + "/StreamingAssets/TableData", ec)) {
            const std::string stem = entry.path().stem().string();
            std::ifstream in(entry.path(), std::ios::binary);
            // The class is the part before the first underscore plus "Table":
            // "DialogueData_x.bytes" gives "DialogueDataTable". Without an underscore the whole
            // stem is used.
            found.push_back({stem.substr(0, stem.find('_')) + "Table",
                             {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}});
        }
        return found;
    }();
    return files;
}

size_t TotalBytes(const std::vector<TableFile>& files) {
    size_t total = 0;
    for (const auto& file : files)
        total += file.bytes.size();
    return total;
}

// About 10 MB of dialogue lines: every column set, conversations of 100 lines.
const std::vector<uint8_t>& SyntheticDialogue() {
    static const std::vector<uint8_t> bytes = [] {
        DialogueDataTable table;
        size_t size = 0;
        // size adds up the encoded rows, so the loop stops with the first row that reaches
        // 10,000,000 bytes and the table is at most one row longer than that.
        for (int32_t i = 0; size < 10'000'000; ++i) {
            auto row = std::make_shared<TDDialogueData>();
            row->Id = i + 1;
            row->StageType = "Main";
            // For i = 12345 this gives chapter 2, stage 24, group "Group123" and index 45.
            row->Chapter = 1 + i / 10000;
            row->StageID = 1 + (i / 100) % 100;
            row->Group = "Group" + std::to_string(i / 100);
            row->Name = "Speaker_" + std::to_string(i % 7);
            row->RoleSprite = "Role" + std::to_string(i % 7);
            row->Direction = i % 2 ? "Left" : "Right";
            row->Content =
                "{Speaker_" + std::to_string(i % 7) + "} says the [clue] is under line " + std::to_string(i);
            row->Option = i % 10 == 0 ? "Yes;No" : "";
            // Ids start at 1, so i + 2 is the id of the next row. Each tenth row is a choice with
            // two options and two targets: i = 20 has id 21 and jumps to "22;23".
            row->Jump =
                i % 10 == 0 ? std::to_string(i + 2) + ";" + std::to_string(i + 3) : std::to_string(i + 2);
            row->Index = i % 100;
            row->Command = "";
            row->Symbol = i % 10 == 0 ? "Happy;Sad" : "Calm";
            row->Exhibit = i % 50 == 0 ? "Key;Map" : "";
            row->Proof = "";
            row->ExhibitConsume = "";
            row->Tip = "Look closer at line " + std::to_string(i);
            row->Background = "Bg|0|0";
            row->Sound = "";
            row->Record = i % 100 == 0 ? i : 0;
            const size_t rowSize = row->EncodedSize();
            // A row in the list costs its tag, its length and its own bytes: a row of 300 bytes
            // adds 1 + 2 + 300 = 303.
            size += Vantrel::ProtoWriter::TagSize(1) + Vantrel::ProtoWriter::VarintSize(rowSize) + rowSize;
            table.list.push_back(row);
        }
        return Protobuf::ToBytes(table);
    }();
    return bytes;
}

// One iteration decodes the whole package, so the byte rate is based on the sum of the files. The
// decoder is picked at run time by class name.
void BM_PackageTables_Ours(benchmark::State& state) {
    const auto& files = PackageTables();
    if (files.empty()) return state.SkipWithError("no built package: build the content target first");
    for (auto _ : state)
        for (const auto& file : files)
            benchmark::DoNotOptimize(
                Protobuf::FromBytes(file.tableClass, file.bytes.data(), 0, file.bytes.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes(files)));
}

void BM_PackageTables_Libprotobuf(benchmark::State& state) {
    const auto& files = PackageTables();
    if (files.empty()) return state.SkipWithError("no built package: build the content target first");
    // Built before the loop, so making the descriptors is not timed. The factory makes a prototype
    // when a table is first asked for and reuses it afterwards.
    DynamicTables tables;
    for (auto _ : state)
        for (const auto& file : files) {
            // A new message for each table, so its creation and release are timed along with the
            // parse, as are the objects made by our decoder.
            auto message = tables.New(file.tableClass);
            if (!message->ParseFromArray(file.bytes.data(), static_cast<int>(file.bytes.size())))
                return state.SkipWithError("libprotobuf could not parse a table");
            benchmark::DoNotOptimize(message);
        }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes(files)));
}

// Decoding only, the same work libprotobuf does.
void BM_Synthetic10MB_OursDecode(benchmark::State& state) {
    const auto& bytes = SyntheticDialogue();
    for (auto _ : state) {
        // A new reader starts at the first byte in each iteration.
        Vantrel::ProtoReader reader(bytes.data(), bytes.data() + bytes.size());
        benchmark::DoNotOptimize(DialogueDataTable::Decode(reader));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// Decoding with EndInit: row parsing, the id map and the conversation maps, as the game loads a table.
void BM_Synthetic10MB_OursFromBytes(benchmark::State& state) {
    const auto& bytes = SyntheticDialogue();
    // The gap between this time and that of OursDecode is the cost of what follows the plain
    // decoding.
    for (auto _ : state)
        benchmark::DoNotOptimize(Protobuf::FromBytes<DialogueDataTable>(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void BM_Synthetic10MB_Libprotobuf(benchmark::State& state) {
    const auto& bytes = SyntheticDialogue();
    DynamicTables tables;
    for (auto _ : state) {
        auto message = tables.New("DialogueDataTable");
        // ParseFromArray takes the length as an int, which the roughly 10 MB here fit easily.
        if (!message->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
            return state.SkipWithError("libprotobuf could not parse the table");
        benchmark::DoNotOptimize(message);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// Without a unit the package results are shown in nanoseconds, the library's default.
BENCHMARK(BM_PackageTables_Ours);
BENCHMARK(BM_PackageTables_Libprotobuf);
BENCHMARK(BM_Synthetic10MB_OursDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Synthetic10MB_OursFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Synthetic10MB_Libprotobuf)->Unit(benchmark::kMillisecond);

} // namespace
