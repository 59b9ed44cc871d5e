// The store review routine's three endings, each reached over frames.
#include "frontend/AppReview.h"

#include "core/app/ApplicationMgr.h"
#include "engine/sdk/StoreReview.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::ConsoleLevel;
using Engine::ReviewErrorCode;

namespace {

// Each case runs the routine from start to finish on a new app and compares the lines logged after
// the start line, so an extra or missing line fails too.
TEST(AppReviewTest, TheRoutineEndsAfterTheRequestOrTheLaunchAnswers) {
    struct Case {
        ReviewErrorCode request, launch;
        ConsoleLevel level;
        const char* ending;
        int launches;
    };
    // A failed request ends the routine before the launch, hence 0 launches, and is logged as
    // information. A failed launch still counts as 1 and is logged as an error.
    const Case cases[] = {
        {ReviewErrorCode::NoError, ReviewErrorCode::NoError, ConsoleLevel::Info, "OpenAndroidReview End!", 1},
        {ReviewErrorCode::PlayStoreNotFound, ReviewErrorCode::NoError, ConsoleLevel::Info,
         "requestFlowOperation Error:PlayStoreNotFound", 0},
        {ReviewErrorCode::NoError, ReviewErrorCode::ErrorLaunchingFlow, ConsoleLevel::Error,
         "ErrorLaunchingFlow", 1},
    };
    for (const Case& c : cases) {
        TestSupport::HeadlessApp app;
        TestSupport::ConsoleCapture log;
        Engine::StoreReview::Current().SetNextErrors(c.request, c.launch);

        AppReview::PostReview();
        EXPECT_TRUE(log.Contains(ConsoleLevel::Info, "OpenAndroidReview Start!")) << c.ending;
        // Lines from here on belong to the ending, whatever was logged before.
        const size_t started = log.Lines().size();
        app.Step();
        EXPECT_EQ(log.Lines().size(), started) << c.ending << ": nothing answers in the first frame";
        ASSERT_TRUE(app.StepUntil([&] { return log.Lines().size() > started; }, 10)) << c.ending;
        // Gives a second ending time to appear before the count below.
        app.Step(5);

        const auto lines = log.Lines();
        const std::vector<std::pair<ConsoleLevel, std::string>> ended(lines.begin() + started, lines.end());
        // Must be fatal, since the next check indexes the first element.
        ASSERT_EQ(ended.size(), 1u) << c.ending;
        EXPECT_EQ(ended[0], std::make_pair(c.level, std::string(c.ending)));
        EXPECT_EQ(Engine::StoreReview::Current().launches(), c.launches) << c.ending;
        // The manager is reached through a static accessor and not owned by this round's app, so
        // it is disposed here before the next case starts.
        Vantrel::ApplicationMgr::S().Dispose();
    }
}

} // namespace
