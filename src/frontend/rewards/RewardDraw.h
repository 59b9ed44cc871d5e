// The weighted reward draw of the in-stage reward offer and the saving pot: one row of a reward table
// chosen by weight, with HP rows taking part only while the HP-by-advert budget allows them.
#pragma once

#include "core/log/Log.h"

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

class TDGamingReward;
class TDSavingPot;

// A whole number from 0 up to, not including, `total` (always above 0).
using RewardRandom = std::function<int(int total)>;

// A uniform draw from a generator seeded once per launch.
int UniformRewardRandom(int total);

// One row of the game-reward table, HP rows only while HPAdBudget::AllowsHPDraw(); null when the table
// is not loaded or no row takes part. `random` defaults to UniformRewardRandom.
std::shared_ptr<const TDGamingReward> DrawGamingReward(const RewardRandom& random = {});
// The same draw from the saving-pot table.
std::shared_ptr<const TDSavingPot> DrawSavingPot(const RewardRandom& random = {});

// The draw over `rows` in file order (rows with Index, Type and Weight). Candidates are the rows, less
// HP rows unless `hpAllowed`; each records the running total of weights; r is random(total), or 0 for a
// total of 0 or less; the first candidate whose total is at least r gives the result, the row at its
// Index. A repeated Index or one outside the table is logged and that row left out.
template <class Row>
std::shared_ptr<const Row> DrawRewardRow(std::string_view table,
                                         const std::vector<std::shared_ptr<Row>>& rows, bool hpAllowed,
                                         const RewardRandom& random) {
    struct Candidate {
        int index;
        int total;
    };
    std::vector<Candidate> candidates;
    std::unordered_set<int> seen;
    int total = 0;
    for (const auto& row : rows) {
        if (!row || (row->Type == 0 && !hpAllowed)) continue;
        if (row->Index < 0 || row->Index >= static_cast<int>(rows.size())) {
            Vantrel::Log::E("{0}: reward row {1} has Index {2} outside the table", table, row->Id,
                            row->Index);
            continue;
        }
        if (!seen.insert(row->Index).second) {
            Vantrel::Log::E("{0}: reward row {1} repeats Index {2}", table, row->Id, row->Index);
            continue;
        }
        total += row->Weight;
        candidates.push_back({row->Index, total});
    }
    if (candidates.empty()) return nullptr;
    const int r = total > 0 ? (random ? random(total) : UniformRewardRandom(total)) : 0;
    for (const Candidate& candidate : candidates)
        if (candidate.total >= r) return rows[candidate.index];
    return rows[candidates.back().index];
}
