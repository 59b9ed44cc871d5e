/*
 * Names tap events after the chapter and stage of the row GameMgr holds and passes them to
 * StageAnalytics; while no row is being played, a tap is dropped.
 */
#include "stage/flow/DataAnalysisHelper.h"

#include "core/Format.h"
#include "stage/flow/MainGamingData.h"
#include "stage/flow/StageAnalytics.h"
#include "stage/runtime/GameMgr.h"

#include <cmath>

namespace {

const TDStage* PlayingRow() {
    const MainGamingData* data = GameMgr::S().gamingData.get();
    return data ? data->tdStage.get() : nullptr;
}

} // namespace

int DataAnalysisHelper::Bucket(float coordinate) {
    const long nearest = std::lrint(coordinate);
    // Integer division cuts toward zero: 149.6 rounds to 150 and stays 150, 149.4 gives 100, and
    // -70 gives -50. Bucket 0 is therefore wider than the others, from -49 to 49.
    return static_cast<int>(nearest / 50 * 50);
}

void DataAnalysisHelper::HandleClickItem(const std::string& imageName) {
    const TDStage* row = PlayingRow();
    if (row == nullptr) return;
    StageAnalytics::Send(
        Vantrel::Format("{0}_{1}_{2}_{3}", "ClickItem_Main", row->Chapter, row->Stage, imageName));
}

void DataAnalysisHelper::HandleClickPos(Engine::Vec2 pos) {
    const TDStage* row = PlayingRow();
    if (row == nullptr) return;
    StageAnalytics::Send(Vantrel::Format("{0}_{1}_{2}", "ClickTime_Main", row->Chapter, row->Stage),
                         Vantrel::Format("{0},{1}", Bucket(pos.x), Bucket(pos.y)), std::string("Position"));
}
