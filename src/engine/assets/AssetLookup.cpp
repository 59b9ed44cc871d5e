/*
 * Scores every entry against the requested name, drops those that do not match and sorts the rest
 * by score, then rank, returning positions in the caller's list.
 */
#include "engine/assets/AssetLookup.h"

#include "engine/assets/AssetName.h"

#include <algorithm>

namespace Engine {

namespace {

std::string_view FileName(std::string_view path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// 0 best; -1 no match.
int Score(std::string_view entry, std::string_view name, AssetMatch mode) {
    // For entry "UI/Main.prefab", the name "ui/main" scores 2; "Main" scores 4 with AnyFolder and
    // -1 with FullPath.
    if (entry == name) return 0;
    if (EqualsIgnoreCase(entry, name)) return 1;
    if (EqualsIgnoreCase(StripExtension(entry), name)) return 2;
    if (mode == AssetMatch::AnyFolder) {
        std::string_view file = FileName(entry);
        if (EqualsIgnoreCase(file, name)) return 3;
        if (EqualsIgnoreCase(StripExtension(file), name)) return 4;
    }
    return -1;
}

} // namespace

std::vector<size_t> MatchEntries(const std::vector<std::string>& entries, std::string_view name,
                                 AssetMatch mode, const AssetDecoders& decoders) {
    struct Hit {
        int score;
        int rank;
        size_t index;
    };
    std::vector<Hit> hits;
    if (name.empty()) return {};
    for (size_t i = 0; i < entries.size(); ++i) {
        int score = Score(entries[i], name, mode);
        if (score >= 0) hits.push_back({score, decoders.RankOf(entries[i]), i});
    }
    // The sort must be stable to keep listing order on full ties. "Main" scores 4 on both
    // UI/Main.png and UI/Main.prefab, so rank 0 puts the layout before the image's 60.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.score != b.score) return a.score < b.score;
        return a.rank < b.rank;
    });
    std::vector<size_t> out;
    for (const Hit& h : hits)
        out.push_back(h.index);
    return out;
}

} // namespace Engine
