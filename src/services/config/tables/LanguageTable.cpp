#include "services/config/tables/LanguageTable.h"

#include "core/log/Log.h"
#include "services/config/ConfigCells.h"

#include <utility>

namespace {

// Bounds on reference expansion, so a text that refers to itself ends.
constexpr int kMaxExpansions = 1000;
constexpr size_t kMaxExpandedLength = 1 << 16;

const std::string kEmpty;

// Built into a new string in one pass: replacing in place moves the rest of the text for every match,
// which a line of many brackets makes quadratic.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string replaced;
    size_t done = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, done)) {
        replaced.append(text, done, at - done).append(to);
        done = at + from.size();
    }
    if (done == 0) return;
    replaced.append(text, done, std::string::npos);
    text = std::move(replaced);
}

} // namespace

void LanguageTable::AfterEndInit() {
    for (const RowPtr& row : list) {
        const std::string& key =
            Vantrel::ConfigCells::Required(row->Key, TDLanguage::ClassName, row->Id, "Key");
        if (!kvMap.try_emplace(key, row->Value.value_or("")).second)
            Vantrel::Log::E("LanguageTable Had Key:{0}", key);
    }
}

std::string LanguageTable::GetValueByKey(const std::string& key) const {
    const auto found = kvMap.find(key);
    return found == kvMap.end() ? std::string() : found->second;
}

std::string LanguageTable::SuitDialogueName(std::string dialogueStr) const {
    for (int expansions = 0;; ++expansions) {
        const size_t open = dialogueStr.find('{');
        if (open == std::string::npos) break;
        const size_t close = dialogueStr.find('}', open + 1);
        if (close == std::string::npos) break;
        if (expansions == kMaxExpansions || dialogueStr.size() > kMaxExpandedLength) {
            Vantrel::Log::E("SuitDialogueName stopped expanding references:{0}", dialogueStr.substr(0, 200));
            break;
        }
        const std::string key = dialogueStr.substr(open + 1, close - open - 1);
        const auto found = kvMap.find(key);
        if (found == kvMap.end()) Vantrel::Log::E("LanguageTable Not Find Key:{0}", key);
        dialogueStr.replace(open, close - open + 1, found == kvMap.end() ? kEmpty : found->second);
    }
    if (dialogueStr.find('[') != std::string::npos && dialogueStr.find(']') != std::string::npos) {
        ReplaceAll(dialogueStr, "[", "<color=\"#CD2626\">");
        ReplaceAll(dialogueStr, "]", "</color>");
    }
    return dialogueStr;
}
