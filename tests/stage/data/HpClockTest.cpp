/*
 * Checks how HP comes back over time, both while the game runs and for time spent away, and the
 * clock behind it. PlayerDataHelper counts down and reads the network time, while the player data
 * keeps HP and the recorded times. The tests set those times by hand, then either step the app
 * second by second or pass an answer straight to OnGetNowTime. Constants must be published before
 * LoadNewSave, because a new save takes its starting HP from them. A recorderTime of 0 means that
 * there has been no login yet.
 */
#include "stage/data/SaveFixture.h"

#include "engine/Time.h"
#include "engine/net/HttpClient.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace StageDataTest {
namespace {

using DateTimeTicks::PerMinute;
using DateTimeTicks::PerSecond;
using Vantrel::GEID;

// The same moment as the Date in NoonHeaders, so offline spans can be written as Noon minus a
// duration.
const int64_t Noon = *DateTimeTicks::FromCivil(2024, 5, 6, 12, 0, 0);

class HpCountdownTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        constants.InitHP = 3;
        constants.CommonMaxHP = 5;
        Publish(constants);
        LoadNewSave();
        // A recorded time other than 0 makes this a player who has logged in before.
        data->recorderTime = Noon;
    }
    // Each step advances the game by one second, so n is also the number of simulated seconds.
    void Seconds(int n) { app->Step(n, 1.0); }
};

// Each point comes a full ten minutes after the one before, until HP reaches the maximum.
TEST_F(HpCountdownTest, OnePointPerTenMinutesUpToTheMaximum) {
    PlayerDataHelper& helper = PlayerDataHelper::S();
    // HP goes from 3 to 2, below the maximum of 5, which starts the countdown.
    data->ChangeHp(-1, false);
    EXPECT_EQ(data->BaseHp, 2);
    EXPECT_TRUE(helper.bCounting);
    EXPECT_EQ(Count(GEID::StartCountHPTime), 1u);
    EXPECT_EQ(helper.residueTimeSpan, 10 * PerMinute);
    EXPECT_EQ(data->addHpRecorderTime, Noon);

    Seconds(1);
    // The first step may or may not take off a second, so the time left is read here instead of
    // assumed.
    const int64_t left = helper.residueTimeSpan;
    ASSERT_GE(left, 10 * PerMinute - PerSecond);
    // Stops one second short of the point: with 600 seconds left, 599 steps leave exactly one.
    Seconds(static_cast<int>(left / PerSecond) - 1);
    EXPECT_EQ(data->BaseHp, 2);
    EXPECT_EQ(helper.residueTimeSpan, PerSecond);
    Seconds(1);
    EXPECT_EQ(data->BaseHp, 3);
    // HP 3 is still below 5, so the countdown starts again at the full ten minutes.
    EXPECT_EQ(helper.residueTimeSpan, 10 * PerMinute);
    EXPECT_TRUE(helper.bCounting);
    EXPECT_EQ(Count(GEID::StartCountHPTime), 2u);

    // Twenty minutes give two points, from 3 to 5, and at the maximum the counting ends.
    Seconds(2 * 600);
    EXPECT_EQ(data->BaseHp, 5);
    EXPECT_FALSE(helper.bCounting);
    Seconds(600);
    EXPECT_EQ(data->BaseHp, 5);
}

TEST_F(HpCountdownTest, PausedGameStopsTheCountdown) {
    data->ChangeHp(-1, false);
    // Lets the countdown get going before the pause.
    Seconds(1);
    Engine::Time::setTimeScale(0.0f);
    // 900 seconds would be enough for a point if the paused time counted.
    Seconds(900);
    EXPECT_EQ(data->BaseHp, 2);
    Engine::Time::setTimeScale(1.0f);
    Seconds(600);
    EXPECT_EQ(data->BaseHp, 3);
}

TEST_F(HpCountdownTest, PlayTimeMovesTheRecordedTimeOnButNeverBack) {
    PlayerDataHelper& helper = PlayerDataHelper::S();
    // gamingTime marks the moment up to which play time has been recorded; the next call adds what
    // has passed since.
    helper.gamingTime = localNow;
    localNow += 90 * PerSecond;
    helper.RecordGamingTime();
    EXPECT_EQ(data->recorderTime, Noon + 90 * PerSecond);
    // The local clock jumps back an hour. Nothing is taken off the recorded time, but gamingTime
    // follows the clock, so later play time is measured from the new value.
    localNow -= 3600 * PerSecond;
    helper.RecordGamingTime();
    EXPECT_EQ(data->recorderTime, Noon + 90 * PerSecond);
    EXPECT_EQ(helper.gamingTime, localNow);
}

TEST_F(HpCountdownTest, NoPlayTimeBeforeTheFirstLogin) {
    // Adding play time to 0 would give a time just after the start of year 1 and lose the mark of
    // a save without a login.
    data->recorderTime = 0;
    PlayerDataHelper::S().gamingTime = localNow;
    localNow += 90 * PerSecond;
    PlayerDataHelper::S().RecordGamingTime();
    EXPECT_EQ(data->recorderTime, 0);
}

// One answer to the time request and the state expected after it.
struct NetworkCase {
    const char* name;
    int64_t recorded; // recorderTime before the answer
    bool success;
    HttpHeaders headers;
    int64_t expectNow;
    int expectBaseHp;
    int64_t expectRecorded;
    int64_t expectFirstLogin;
    bool shopRestored;
    // Number of HPChange events, which can be 1 even if HP stays the same, as after nine minutes
    // offline.
    size_t hpChanges;
    // Null skips the check of the log.
    const char* log;
};

// Starts at 1 HP with a maximum of 20 and at most 12 points for time offline, so the offline limit
// is reached well before the maximum.
class NetworkTimeTest : public SaveFixture, public ::testing::WithParamInterface<NetworkCase> {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        constants.InitHP = 1;
        constants.CommonMaxHP = 20;
        constants.OutLineRevertMaxHP = 12;
        Publish(constants);
        LoadNewSave();
    }
};

TEST_P(NetworkTimeTest, AnswerSetsTheClock) {
    const NetworkCase& c = GetParam();
    data->recorderTime = c.recorded;
    data->addHpRecorderTime = c.recorded;
    // Uses up one of the three that shop item 1 allows, so 3 afterwards means restored and 2 means
    // left alone.
    data->ShopData.ChangeLimit(1);
    PlayerDataHelper& helper = PlayerDataHelper::S();
    helper.CheckOutlineTimeSpan();

    helper.OnGetNowTime(c.success, c.headers);
    EXPECT_EQ(helper.nowTime, c.expectNow);
    EXPECT_EQ(data->BaseHp, c.expectBaseHp);
    EXPECT_EQ(data->recorderTime, c.expectRecorded);
    EXPECT_EQ(data->SevenDayData.FirstLogicTime, c.expectFirstLogin);
    EXPECT_EQ(data->ShopData.ShopMap.at(1), c.shopRestored ? 3 : 2);
    if (c.log != nullptr) {
        EXPECT_TRUE(Logged(c.log)) << c.log;
    }
    EXPECT_EQ(Count(GEID::HPChange), c.hpChanges);
}

// Date is not the first entry, so it has to be found by its name.
const HttpHeaders NoonHeaders = {{"Server", "test"}, {"Date", "Mon, 06 May 2024 12:00:00 GMT"}};

// Offline time gives one point per full ten minutes: 95 minutes make 9 points, so HP goes from 1
// to 10, and 9 minutes make none. 300 minutes would make 30, but the limit of 12 leaves 13. An
// answer earlier than the recorded time sets nowTime and changes neither HP nor the record. A
// failed request, a missing header or an unreadable date leaves nowTime at 0 and the rest
// untouched.
INSTANTIATE_TEST_SUITE_P(
    Answers, NetworkTimeTest,
    ::testing::Values(NetworkCase{"FirstLogin", 0, true, NoonHeaders, Noon, 1, Noon, Noon, true, 0,
                                  "nowTime:2024-05-06 12:00:00"},
                      NetworkCase{"NinetyFiveMinutesOffline", Noon - 95 * PerMinute, true, NoonHeaders, Noon,
                                  10, Noon, 0, false, 1, "----OutlineSpan----01:35:00"},
                      NetworkCase{"NineMinutesOffline", Noon - 9 * PerMinute, true, NoonHeaders, Noon, 1,
                                  Noon, 0, false, 1, "----OutlineSpan----00:09:00"},
                      NetworkCase{"OfflineBeyondTheCap", Noon - 300 * PerMinute, true, NoonHeaders, Noon, 13,
                                  Noon, 0, false, 1, nullptr},
                      NetworkCase{"TwoDaysOfflineRestoresTheShop", Noon - 2 * DateTimeTicks::PerDay, true,
                                  NoonHeaders, Noon, 13, Noon, 0, true, 1, nullptr},
                      NetworkCase{"EarlierTime", Noon + 60 * PerMinute, true, NoonHeaders, Noon, 1,
                                  Noon + 60 * PerMinute, 0, false, 0, "nowTime:"},
                      NetworkCase{"LowerCaseHeaderName",
                                  Noon - 95 * PerMinute,
                                  true,
                                  {{"date", "Mon, 06 May 2024 12:00:00 GMT"}},
                                  Noon,
                                  10,
                                  Noon,
                                  0,
                                  false,
                                  1,
                                  nullptr},
                      NetworkCase{"MissingHeader",
                                  Noon - 95 * PerMinute,
                                  true,
                                  {{"Server", "test"}},
                                  0,
                                  1,
                                  Noon - 95 * PerMinute,
                                  0,
                                  false,
                                  0,
                                  nullptr},
                      NetworkCase{"UnreadableDate",
                                  Noon - 95 * PerMinute,
                                  true,
                                  {{"Date", "yesterday"}},
                                  0,
                                  1,
                                  Noon - 95 * PerMinute,
                                  0,
                                  false,
                                  0,
                                  "Date header does not read as a time"},
                      NetworkCase{"RequestFailed", Noon - 95 * PerMinute, false, NoonHeaders, 0, 1,
                                  Noon - 95 * PerMinute, 0, false, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkTimeTest, RegainAboveTheCapGrantsTheNextPointAfterOneTick) {
    data->recorderTime = Noon - 300 * PerMinute;
    data->addHpRecorderTime = data->recorderTime;
    // A remainder from an earlier countdown, which the capped regain must clear rather than carry
    // on.
    PlayerDataHelper::S().residueTimeSpan = 4 * PerMinute;
    PlayerDataHelper::S().OnGetNowTime(true, NoonHeaders);
    EXPECT_EQ(data->BaseHp, 13);
    EXPECT_EQ(PlayerDataHelper::S().residueTimeSpan, 0);
    EXPECT_TRUE(PlayerDataHelper::S().bCounting);
    app->Step(1, 1.0);
    // As in the countdown test, the first step may not take off any time, so a second one is run.
    // The offline limit does not hold back this point, because 13 is still below the maximum of
    // 20.
    app->Step(1, 1.0);
    EXPECT_EQ(data->BaseHp, 14);
}

TEST_F(NetworkTimeTest, OnlyHttpsAddressesAreAsked) {
    // The address is static and shared by all tests, so it is put back before the expectation.
    const std::string saved = PlayerDataHelper::NetworkTimeUrl;
    PlayerDataHelper::NetworkTimeUrl = "http://time.invalid/";
    PlayerDataHelper::S().CheckOutlineTimeSpan();
    PlayerDataHelper::NetworkTimeUrl = saved;
    EXPECT_TRUE(Logged("Network time address is not an https address: http://time.invalid/"));
}

// Stands in for the main-thread dispatcher of the HTTP client.
class MainQueue {
public:
    void Post(std::function<void()> work) {
        {
            // The inner block releases the lock before the notify, so the woken thread does not
            // run straight into a held mutex.
            std::lock_guard lock(m_Mutex);
            m_Work.push_back(std::move(work));
        }
        m_Cv.notify_all();
    }
    // Blocks without a time limit until work is posted, then runs one piece on the calling thread.
    void RunOne() {
        std::function<void()> work;
        {
            std::unique_lock lock(m_Mutex);
            // The condition covers both work posted before the wait began and wake-ups without
            // cause.
            m_Cv.wait(lock, [this] { return !m_Work.empty(); });
            work = std::move(m_Work.front());
            m_Work.pop_front();
        }
        // Runs outside the lock, so the work may itself call Post without a deadlock.
        work();
    }

private:
    // Guards m_Work, which is filled and emptied from different threads.
    std::mutex m_Mutex;
    std::condition_variable m_Cv;
    std::deque<std::function<void()>> m_Work;
};

TEST_F(NetworkTimeTest, DateOfAFinishedRequest) {
    TestSupport::LoopbackHttpServer server([](const TestSupport::LoopbackRequest&) {
        TestSupport::LoopbackResponse response;
        response.headers = {{"Date", "Sun, 06 Nov 1994 08:49:37 GMT"}};
        return response;
    });
    // Declared before the client, whose callback refers to it, so that it is destroyed after the
    // client.
    MainQueue queue;
    Engine::HttpClient client([&](std::function<void()> work) { queue.Post(std::move(work)); });
    const auto request = Engine::HttpRequest::Get(server.Url("/"));
    client.Send(request);
    // The request is finished by the work that runs here, so isDone holds only after this call.
    queue.RunOne();
    ASSERT_TRUE(request->isDone());

    // With no login recorded, the date of the answer becomes the first login time.
    data->recorderTime = 0;
    PlayerDataHelper::S().OnGetNowTime(true, *request);
    EXPECT_EQ(HandleDateData(*request), *DateTimeTicks::FromCivil(1994, 11, 6, 8, 49, 37));
    EXPECT_EQ(data->SevenDayData.FirstLogicTime, HandleDateData(*request));
}

} // namespace
} // namespace StageDataTest
