/*
 * Checks that records given the same recorder share one change flag, whichever of them raises or
 * resets it, and that a change made before a recorder is set is lost.
 */
#include "services/save/BaseData.h"

#include <gtest/gtest.h>

namespace {

using Vantrel::BaseData;
using Vantrel::DataDirtyRecorder;

TEST(DataDirty, RecordsOfOneTreeShareOneFlag) {
    BaseData root;
    BaseData record;
    root.SetDirty();
    EXPECT_FALSE(root.GetDirty()) << "no recorder yet: the change is not flagged";

    auto recorder = std::make_shared<DataDirtyRecorder>();
    root.SetRecorder(recorder);
    record.SetRecorder(recorder);
    EXPECT_FALSE(root.GetDirty());
    record.SetDirty();
    EXPECT_TRUE(root.GetDirty());
    EXPECT_TRUE(recorder->GetDirty());
    root.ResetDataDirty();
    EXPECT_FALSE(record.GetDirty());
}

} // namespace
