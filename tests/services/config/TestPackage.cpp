/*
 * Builds the zip packages and loose files that tests read config data from. AddDefaultTables fills
 * a package with one entry per config table, and Write puts the collected entries into an archive
 * on disk, throwing if it cannot be completed.
 */
#include "services/config/TestPackage.h"

#include "services/config/ProjectModel.h"
#include "services/config/Protobuf.h"

#include <zip.h>

#include <fstream>
#include <stdexcept>

namespace ConfigTest {

// The value is the row's id as text, so each key has a different number: "OutLineRevertMaxHP"
// holds "1" and "Version" holds "8".
std::vector<uint8_t> RequiredConstTable() {
    ConstTable table;
    int32_t id = 0;
    for (const char* key : {"OutLineRevertMaxHP", "CommonMaxHP", "ConsumeHP", "SkipSceneConsumeHP",
                            "TipConsumeHP", "InitHP", "ADGainHP", "Version"}) {
        auto row = std::make_shared<TDConst>();
        row->Id = ++id;
        row->Key = key;
        row->Value = std::to_string(id);
        table.list.push_back(row);
    }
    return Vantrel::Utility::Protobuf::ToBytes(table);
}

void TestPackage::AddDefaultTables() {
    AllConfigTables::ForEach([&]<class Table>() {
        const std::string name(Table::ClassName);
        // Cuts the five letters of "Table" off the class name, so ShopTable is stored as
        // assets/TableData/Shop.bytes. Empty content is enough for the other tables, since an
        // empty file decodes to a table without rows.
        const std::string base = name.substr(0, name.size() - 5);
        Add("assets/TableData/" + base + ".bytes",
            base == "Const" ? RequiredConstTable() : std::vector<uint8_t>{});
    });
}

void TestPackage::Write(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) throw std::runtime_error("cannot create " + file.string());
    for (const auto& [name, content] : entries) {
        if (name.ends_with("/")) {
            zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // The last argument 0 leaves the buffer with the caller. libzip reads it only in
        // zip_close, so the entries must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        if (source == nullptr || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // A source belongs to the archive only once zip_file_add has succeeded, so it is freed
            // here; a null source is accepted.
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + name);
        }
    }
    if (zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open, so it still has to be released.
        zip_discard(archive);
        throw std::runtime_error("cannot write " + file.string());
    }
}

void WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
}

} // namespace ConfigTest
