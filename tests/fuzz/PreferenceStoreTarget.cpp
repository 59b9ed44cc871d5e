// The typed preference store read from its file; a store read must write a file that reads back to itself.
#include "engine/Prefs.h"
#include "fuzz/FuzzTarget.h"
#include "support/TempDir.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Fuzz {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PreferenceStoreTarget : public FuzzTarget {
public:
    void Run(std::span<const std::uint8_t> bytes) override {
        // Each input overwrites the same file, and truncation keeps a longer earlier input from
        // leaving its tail behind.
        const std::filesystem::path file = m_Folder.Path() / "prefs.json";
        {
            // The inner block closes the stream, so the bytes are flushed before the store opens
            // the file.
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
        }
        Engine::Prefs prefs(file);
        // One key is asked for as three types, which tries lookups whose type differs from the
        // stored one.
        prefs.GetInt("a");
        prefs.GetFloat("a");
        prefs.GetString("a");
        // Saving must succeed for any input, even bytes that are not a valid store.
        if (!prefs.Save()) throw std::logic_error("the store read could not be written back");
        const std::string written = ReadFile(file);
        Engine::Prefs again(file);
        // The second save runs before the comparison, so the file then holds the second store's
        // text.
        if (!again.Save() || ReadFile(file) != written)
            throw std::logic_error("a written store reads back changed");
    }

    std::vector<std::string> Dictionary() const override {
        // The two integers lie one step outside the 32-bit signed range, and the last string is a
        // lone surrogate.
        return JsonDictionary({"\"values\"", "\"type\"", "\"value\"", "\"int\"", "\"float\"", "\"string\"",
                               "2147483648", "-2147483649", "1e39", "0.1", "\"\\u0000\"", "\"\\ud800\""});
    }

private:
    TestSupport::TempDir m_Folder;
};

} // namespace

std::unique_ptr<FuzzTarget> MakePreferenceStoreTarget() {
    return std::make_unique<PreferenceStoreTarget>();
}

} // namespace Fuzz
