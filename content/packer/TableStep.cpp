// Tables: every content/tables/<Base>.json and <Base>_<language>.json becomes
// StreamingAssets/TableData/<same name>.bytes, written with the game's own table writer and checked by
// decoding it back (which applies the tables' content rules). A table given only per language also gets
// its language-neutral file, from the English source, so every device language finds every table.
#include "PackSteps.h"
#include "TableJson.h"

#include "services/config/ProjectModel.h"
#include "services/config/Protobuf.h"

#include <fstream>
#include <map>
#include <set>

namespace Pack {

namespace {

namespace fs = std::filesystem;
namespace Protobuf = Vantrel::Utility::Protobuf;

// The language whose source also supplies the neutral file when a table has none.
constexpr const char* kFallbackLanguage = "en";

std::vector<uint8_t> ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PackError("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWhole(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw PackError("cannot write " + file.string());
}

// Parse errors are rethrown as PackError with the file name in front, since the parser sees only
// bytes and cannot name the file.
template <class Table> std::shared_ptr<Table> LoadSource(const fs::path& file) {
    const std::vector<uint8_t> text = ReadWhole(file);
    nlohmann::json rows;
    try {
        rows = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw PackError(file.string() + ": " + e.what());
    }
    return TableFromJson<Table>(rows, file.string());
}

// Language variants of one table must agree on everything but their texts: the same rows with the same
// numbers, in the same order.
template <class Table>
void CheckSameShape(const Table& reference, const Table& variant, const std::string& referenceName,
                    const std::string& variantName) {
    using Row = typename Table::Row;
    // The row counts must match before the loop below, which uses one index for both lists.
    if (reference.list.size() != variant.list.size())
        throw PackError(variantName + " has " + std::to_string(variant.list.size()) + " rows, " +
                        referenceName + " has " + std::to_string(reference.list.size()));
    for (size_t i = 0; i < reference.list.size(); ++i)
        for (const auto& column : Row::Columns())
            if (!column.IsText() &&
                reference.list[i].get()->*(column.intMember) != variant.list[i].get()->*(column.intMember))
                throw PackError(variantName + ": row " + std::to_string(i + 1) + " column " +
                                std::string(column.name) + " differs from " + referenceName);
}

// Packs all language variants of one table: each is loaded, encoded, decoded as a check and
// written, then the variants are compared with each other. The sources must hold at least one
// entry, because the first one serves as the reference.
template <class Table>
void PackTable(const std::string& base, const std::map<std::string, fs::path>& sources,
               const fs::path& outDir) {
    std::map<std::string, std::shared_ptr<Table>> tables;
    for (const auto& [language, file] : sources) {
        auto table = LoadSource<Table>(file);
        const std::vector<uint8_t> bytes = Protobuf::ToBytes(*table);
        try {
            // The decoded table is dropped; the call is made for the exceptions it throws, which
            // gain the source file's name here.
            Protobuf::FromBytes<Table>(bytes);
        } catch (const std::exception& e) {
            throw PackError(file.string() + ": " + e.what());
        }
        const std::string name = language.empty() ? base : base + "_" + language;
        WriteWhole(outDir / (name + ".bytes"), bytes);
        tables.emplace(language, std::move(table));
    }
    // The map is sorted by language and the empty string sorts first, so a neutral file is the
    // reference when there is one. With only "de" and "en", "de" is. The reference is also
    // compared with itself, which passes.
    const auto& [firstLanguage, first] = *tables.begin();
    for (const auto& [language, table] : tables)
        CheckSameShape(*first, *table, sources.at(firstLanguage).filename().string(),
                       sources.at(language).filename().string());
    if (!tables.contains("")) {
        const auto english = tables.find(kFallbackLanguage);
        if (english == tables.end())
            throw PackError(base + ": a table given per language needs an English source or a neutral one");
        WriteWhole(outDir / (base + ".bytes"), Protobuf::ToBytes(*english->second));
    }
}

} // namespace

// Groups the source files by base name, packs each table type the game lists, then looks for files
// that no type claimed. A missing source and an unclaimed file both stop the build, so the two
// sets must match exactly.
void PackTables(const PackContext& context) {
    const fs::path sourceDir = context.contentDir / "tables";
    const fs::path outDir = context.AssetsDir() / "TableData";
    std::error_code ec;
    fs::remove_all(outDir, ec);
    fs::create_directories(outDir, ec);
    if (ec) throw PackError("cannot create " + outDir.string() + ": " + ec.message());

    // Base name -> language ("" for the neutral file) -> source file.
    std::map<std::string, std::map<std::string, fs::path>> sources;
    for (const auto& entry : fs::directory_iterator(sourceDir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string stem = entry.path().stem().string();
        // The split is at the first underscore: "Stage_zh_CN" gives base "Stage" and language
        // "zh_CN". Without an underscore the whole stem is the base and the language is empty. A
        // base name therefore cannot contain an underscore.
        const size_t underscore = stem.find('_');
        const std::string base = stem.substr(0, underscore);
        const std::string language = underscore == std::string::npos ? "" : stem.substr(underscore + 1);
        sources[base][language] = entry.path();
    }
    if (ec) throw PackError("cannot list " + sourceDir.string() + ": " + ec.message());

    std::set<std::string> packed;
    AllConfigTables::ForEach([&]<class Table>() {
        const std::string className(Table::ClassName);
        // Drops the last five characters of the class name, so "StageTable" looks for sources
        // under "Stage". Class names in the list must end in "Table" for this to find them.
        const std::string base = className.substr(0, className.size() - std::string_view("Table").size());
        const auto found = sources.find(base);
        if (found == sources.end())
            throw PackError("no source for " + className + " in " + sourceDir.string());
        PackTable<Table>(base, found->second, outDir);
        packed.insert(base);
    });
    // Catches a misspelt or leftover source file, which the loop over table types would pass over
    // silently.
    for (const auto& [base, files] : sources)
        if (!packed.contains(base))
            throw PackError(files.begin()->second.string() + ": no table is named " + base + "Table");
}

} // namespace Pack
