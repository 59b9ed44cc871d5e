#include "services/config/tables/ReferenceExpansion.h"

namespace TextReferences {

Expanded Expand(std::string_view text, const std::function<std::string(const std::string& key)>& lookup) {
    // `done` is the expanded front, with no '{' left in it; the remainder is rest[at, end). A key's text goes
    // into the free room in front of the remainder, which is widened when too small, so no expansion moves
    // the remainder in place.
    Expanded result;
    std::string& done = result.text;
    std::string rest(text);
    std::size_t at = 0;
    for (int expansions = 0;; ++expansions) {
        const std::size_t open = rest.find('{', at);
        if (open == std::string::npos) break;
        const std::size_t close = rest.find('}', open + 1);
        if (close == std::string::npos) break;
        done.append(rest, at, open - at);
        at = open;
        if (expansions == kMaxExpansions || done.size() + (rest.size() - at) > kMaxExpandedLength) {
            result.stopped = true;
            break;
        }
        const std::string value = lookup(rest.substr(open + 1, close - open - 1));
        at = close + 1;
        if (value.size() > at) {
            const std::size_t room = value.size() + (rest.size() - at);
            rest = std::string(room, '\0').append(rest, at, std::string::npos);
            at = room;
        }
        at -= value.size();
        rest.replace(at, value.size(), value);
    }
    done.append(rest, at, std::string::npos);
    return result;
}

} // namespace TextReferences
