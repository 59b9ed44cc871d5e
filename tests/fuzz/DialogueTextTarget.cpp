// Dialogue text expanded as the game shows it: "{key}" references filled from a language table and
// highlights marked, as for names, options and the review; and, as the typewriter prepares a line,
// placeholders filled from the published table and the line split into glyphs with each highlighted run
// split per glyph. Input: lines of "key=text" for the table, an empty line, then the dialogue line.
#include "fuzz/FuzzTarget.h"
#include "services/config/tables/LanguageTable.h"
#include "stage/data/TableSetup.h"
#include "stage/dialogue/AutoPopText.h"

#include <stdexcept>
#include <string_view>
#include <utility>

namespace Fuzz {
namespace {

// A bound well above what the expansion limits allow, so that only a runaway expansion breaks it; each
// bracket of the input may also become a colour tag of up to this many bytes.
constexpr std::size_t MostExpandedBytes = 4u << 20;
constexpr std::size_t MostBytesPerBracket = 18;

class DialogueTextTarget : public FuzzTarget {
public:
    void Run(std::span<const std::uint8_t> bytes) override {
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        std::vector<std::pair<std::string, std::string>> entries;
        for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;) {
            const std::string_view entry = text.substr(0, end);
            text.remove_prefix(end + 1);
            if (entry.empty()) break;
            const std::size_t equals = entry.find('=');
            if (equals == std::string_view::npos) continue;
            entries.emplace_back(entry.substr(0, equals), entry.substr(equals + 1));
        }
        // Each input publishes its own table, so no input sees another's texts.
        StageDataTest::PublishLanguage(entries);
        const std::string line(text);
        const std::string suited = LanguageTable::S()->SuitDialogueName(line);
        if (suited.size() > MostExpandedBytes + MostBytesPerBracket * bytes.size())
            throw std::logic_error("a dialogue line expanded without bound");
        const std::string filled = AutoPopText::FillPlaceholders(line);
        if (filled.size() > MostExpandedBytes + bytes.size())
            throw std::logic_error("a typewriter line expanded without bound");
        AutoPopText::SplitHighlights(AutoPopText::Glyphs(filled));
    }

    std::vector<std::string> Dictionary() const override {
        return {"{",    "}",    "[",       "]", "=", "\n", "\n\n", "{a}", "a={a}{a}", "\xe5\x9b\xad",
                "\xe4", "\x80", "\xf4\x90"};
    }
};

} // namespace

std::unique_ptr<FuzzTarget> MakeDialogueTextTarget() {
    return std::make_unique<DialogueTextTarget>();
}

} // namespace Fuzz
