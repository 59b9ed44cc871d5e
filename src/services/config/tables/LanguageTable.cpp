/*
 * Keeps the texts of a language in a map and prepares dialogue lines for display. SuitDialogueName
 * first expands references through the map and then turns square brackets into colour tags, so
 * brackets brought in by an expanded text are coloured too.
 */
#include "services/config/tables/LanguageTable.h"

#include "core/log/Log.h"
#include "services/config/ConfigCells.h"
#include "services/config/tables/ReferenceExpansion.h"

#include <utility>

namespace {

// Built into a new string of the final size: replacing in place moves the rest of the text for every
// match, which a line of many brackets makes quadratic.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    size_t matches = 0;
    // The search text must not be empty, or the position would never advance and the loop would
    // not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + from.size()))
        ++matches;
    if (matches == 0) return;
    std::string replaced;
    // For "[a][b]" and the 17-character opening tag this gives 6 - 2 + 34 = 38. Subtracting first
    // cannot underflow, as the matches do not overlap.
    replaced.reserve(text.size() - matches * from.size() + matches * to.size());
    size_t done = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, done)) {
        replaced.append(text, done, at - done).append(to);
        done = at + from.size();
    }
    replaced.append(text, done, std::string::npos);
    text = std::move(replaced);
}

} // namespace

void LanguageTable::AfterEndInit() {
    for (const RowPtr& row : list) {
        const std::string& key =
            Vantrel::ConfigCells::Required(row->Key, TDLanguage::ClassName, row->Id, "Key");
        // An absent Value becomes empty text, which GetValueByKey cannot tell from a missing key.
        if (!kvMap.try_emplace(key, row->Value.value_or("")).second)
            Vantrel::Log::E("LanguageTable Had Key:{0}", key);
    }
}

std::string LanguageTable::GetValueByKey(const std::string& key) const {
    const auto found = kvMap.find(key);
    return found == kvMap.end() ? std::string() : found->second;
}

std::string LanguageTable::SuitDialogueName(std::string dialogueStr) const {
    // An unknown key is logged and yields empty text instead of failing the whole line.
    TextReferences::Expanded expanded = TextReferences::Expand(dialogueStr, [this](const std::string& key) {
        const auto found = kvMap.find(key);
        if (found != kvMap.end()) return found->second;
        Vantrel::Log::E("LanguageTable Not Find Key:{0}", key);
        return std::string();
    });
    dialogueStr = std::move(expanded.text);
    // The text may be long after expansion, so the log gets at most its first 200 bytes.
    if (expanded.stopped)
        Vantrel::Log::E("SuitDialogueName stopped expanding references:{0}", dialogueStr.substr(0, 200));
    // A text with only one kind of bracket is left alone, so a lone "[" does not open a tag.
    if (dialogueStr.find('[') != std::string::npos && dialogueStr.find(']') != std::string::npos) {
        ReplaceAll(dialogueStr, "[", "<color=\"#CD2626\">");
        ReplaceAll(dialogueStr, "]", "</color>");
    }
    return dialogueStr;
}
