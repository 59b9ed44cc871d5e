/*
 * Connects the shared weighted draw to two reward tables: DrawFrom fetches a table, asks the HP
 * budget once per draw and passes the rows to DrawRewardRow.
 */
#include "frontend/rewards/RewardDraw.h"

#include "frontend/rewards/HPAdBudget.h"
#include "services/config/tables/GamingRewardTable.h"
#include "services/config/tables/SavingPotTable.h"

#include <random>

int UniformRewardRandom(int total) {
    // Seeded on the first call; later calls continue the same sequence.
    static std::mt19937 generator{std::random_device{}()};
    // Both bounds are inclusive: a total of 5 gives 0 to 4.
    return std::uniform_int_distribution<int>(0, total - 1)(generator);
}

namespace {

template <class Table> std::shared_ptr<const typename Table::Row> DrawFrom(const RewardRandom& random) {
    const auto table = Table::S();
    if (!table) {
        Vantrel::Log::E("{0} is not loaded; no reward drawn", Table::ClassName);
        return nullptr;
    }
    return DrawRewardRow(Table::ClassName, table->GetList(), HPAdBudget::AllowsHPDraw(), random);
}

} // namespace

std::shared_ptr<const TDGamingReward> DrawGamingReward(const RewardRandom& random) {
    return DrawFrom<GamingRewardTable>(random);
}

std::shared_ptr<const TDSavingPot> DrawSavingPot(const RewardRandom& random) {
    return DrawFrom<SavingPotTable>(random);
}
