/*
 * Boots a small test program through AppLoader and checks the start-up sequence, which adds
 * services to the root scene in order, may be suspended at a wait, and enters the game at the end.
 * The program is handed to Game before the loader is created, because the loader's wake-up starts
 * the sequence. Awake and update systems write what they see into one shared journal, which is
 * checked together with the scene's components and the captured log. An optional pending task, set
 * before booting, holds the sequence at the wait until it is completed.
 */
#include "core/app/AppLoader.h"
#include "core/app/ApplicationMgr.h"
#include "core/app/Game.h"
#include "core/module/ModuleMgr.h"
#include "core/system/ObjectSystem.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Vantrel;

namespace {

// What the services of the test program saw while waking up.
struct Journal {
    std::vector<std::string> awoken;
    // Components on the root scene when each one woke (itself included).
    std::vector<std::size_t> componentsAtAwake;
    bool managerBeforeFirst = false;
    std::string throwIn;
    bool readGameDuringAwake = false;
    int updates = 0;
    int lateUpdates = 0;
    int entered = 0;
};
// The systems have no link to the fixture, so they report through this static. It outlives each
// test and is reset in the fixture's constructor.
Journal& journal() {
    static Journal instance;
    return instance;
}

class AlphaService : public Entity {};
class BravoService : public Entity {};
class CharlieService : public Entity {};
class DeltaService : public Entity {};

template <class T> class RecordAwakeSystem : public AwakeSystem<T> {
public:
    void Awake(T& self) override {
        Journal& j = journal();
        // Checked while the list is still empty, so only the first service to wake answers the
        // question.
        if (j.awoken.empty()) j.managerBeforeFirst = Engine::FindObjectOfType<ApplicationMgr>() != nullptr;
        const std::string name = ShortTypeName<T>();
        j.awoken.push_back(name);
        j.componentsAtAwake.push_back(self.Parent()->Components().size());
        if (j.readGameDuringAwake) Game::S();
        // Thrown last, after everything is recorded, so a service whose awake fails still appears
        // in awoken.
        if (j.throwIn == name) throw std::runtime_error(name + " could not start");
    }
};

class AlphaUpdateSystem : public UpdateSystem<AlphaService> {
public:
    void Update(AlphaService&) override { ++journal().updates; }
};
class AlphaLateUpdateSystem : public LateUpdateSystem<AlphaService> {
public:
    void LateUpdate(AlphaService&) override { ++journal().lateUpdates; }
};

void RegisterTestTypes(TypeList& list) {
    list.Add<AlphaService>();
    list.Add<RecordAwakeSystem<AlphaService>>();
    list.Add<AlphaUpdateSystem>();
    list.Add<AlphaLateUpdateSystem>();
    list.Add<BravoService>();
    list.Add<RecordAwakeSystem<BravoService>>();
    list.Add<CharlieService>();
    list.Add<RecordAwakeSystem<CharlieService>>();
    list.Add<DeltaService>();
    list.Add<RecordAwakeSystem<DeltaService>>();
}

class GameStartupTest : public ::testing::Test {
protected:
    GameStartupTest() { journal() = Journal(); }
    // The wait step captures the fixture, so the program is replaced before the fixture goes away.
    ~GameStartupTest() override { Game::SetProgram({}); }

    // A program whose sequence is Alpha, Bravo, the wait, Charlie, Delta; the wait is `pending` when set.
    GameProgram Program() {
        GameProgram program;
        program.registerTypes = RegisterTestTypes;
        // The lambda runs when the sequence reaches the wait, not when the program is built, so
        // Wait reads pending at that time.
        program.startup = {StartupStep::Add<AlphaService>(), StartupStep::Add<BravoService>(),
                           StartupStep::Wait("test wait", [this](Scene&) { return Wait(); }),
                           StartupStep::Add<CharlieService>(), StartupStep::Add<DeltaService>()};
        program.enterGame = [] { ++journal().entered; };
        return program;
    }

    // The program must be set first, because AddComponent wakes the loader and starts the sequence
    // inside the call. Without a pending task the whole sequence is over when Boot returns.
    void Boot(GameProgram program) {
        Game::SetProgram(std::move(program));
        Engine::GameObject::Create("Loader")->AddComponent<AppLoader>();
    }

    std::vector<std::string> SceneComponents() {
        std::vector<std::string> names;
        for (const auto& [type, component] : Game::S().scene->Components())
            names.push_back(ShortTypeName(typeid(*component)));
        return names;
    }

    std::vector<std::string> LogTexts() const {
        std::vector<std::string> texts;
        for (const auto& line : log.Lines())
            texts.push_back(line.second);
        return texts;
    }

    // Finds the first line that starts with prefix; rfind from position 0 can match only there.
    // Gives -1 when there is none, so a result below 0 means not logged.
    std::ptrdiff_t LogIndex(const std::string& prefix) const {
        const std::vector<std::string> texts = LogTexts();
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i].rfind(prefix, 0) == 0) return static_cast<std::ptrdiff_t>(i);
        return -1;
    }

    // Returns a copy of pending that shares its completion with the original, so SetResult on the
    // fixture's task resumes the waiting sequence.
    VTask<> Wait() {
        if (!pending) return Completed();
        return *pending;
    }
    static VTask<> Completed() { co_return; }

    TestSupport::HeadlessApp app;
    TestSupport::ConsoleCapture log;
    std::optional<VTask<>> pending;
};

const std::vector<std::string> kAllServices = {"AlphaService", "BravoService", "CharlieService",
                                               "DeltaService"};

TEST_F(GameStartupTest, AddsTheServicesInOrderEachAwakeBeforeTheNext) {
    Boot(Program());

    EXPECT_EQ(journal().awoken, kAllServices);
    // Each awake sees one component more than the last. Had all services been added before the
    // first woke, this would read 4, 4, 4, 4.
    EXPECT_EQ(journal().componentsAtAwake, (std::vector<std::size_t>{1, 2, 3, 4}));
    EXPECT_EQ(SceneComponents(), kAllServices);
    EXPECT_EQ(journal().entered, 1);
    const Scene& scene = *Game::S().scene;
    EXPECT_EQ(scene.Name(), "Process");
    EXPECT_EQ(scene.GetSceneType(), SceneType::Process);
    EXPECT_EQ(scene.Id, scene.InstanceId());
}

TEST_F(GameStartupTest, WithoutWaitingTheWholeSequenceRunsInsideTheLoadersWakeUp) {
    Boot(Program());

    const std::ptrdiff_t created = LogIndex("scene create: Process Process");
    const std::ptrdiff_t finished = LogIndex("All Module load finished.");
    const std::ptrdiff_t init = LogIndex("Init[Game]");
    // A missing line has index -1 and would pass as the smaller one, so the first index needs its
    // own check. The comparisons below then cover the other two.
    ASSERT_GE(created, 0);
    EXPECT_LT(created, finished);
    EXPECT_LT(finished, init);
}

TEST_F(GameStartupTest, TheApplicationManagerExistsBeforeTheFirstService) {
    Boot(Program());
    EXPECT_TRUE(journal().managerBeforeFirst);
}

TEST_F(GameStartupTest, AnExceptionInOneAwakeSystemIsLoggedAndTheOthersStillStart) {
    journal().throwIn = "BravoService";
    Boot(Program());

    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Error, "BravoService could not start"));
    EXPECT_EQ(journal().awoken, kAllServices);
    EXPECT_EQ(SceneComponents(), kAllServices);
    EXPECT_GE(LogIndex("All Module load finished."), 0);
    EXPECT_EQ(journal().entered, 1);
}

TEST_F(GameStartupTest, ReadingTheGameWhileTheSequenceRunsStartsItOnce) {
    journal().readGameDuringAwake = true;
    Boot(Program());

    EXPECT_EQ(journal().awoken, kAllServices);
    EXPECT_EQ(journal().entered, 1);
    // A second start would create a second Process scene, so the number of creation lines shows
    // how often the game started.
    int scenes = 0;
    for (const auto& line : log.Lines())
        if (line.second.rfind("scene create: Process", 0) == 0) ++scenes;
    EXPECT_EQ(scenes, 1);
}

TEST_F(GameStartupTest, APendingWaitReturnsFromTheLoaderAndResumesWhenTheTaskCompletes) {
    pending = VTask<>::Create(false);
    Boot(Program());

    EXPECT_EQ(journal().awoken, (std::vector<std::string>{"AlphaService", "BravoService"}));
    // Init[Game] is logged although the sequence has not finished, so the loader did not block on
    // the wait.
    EXPECT_GE(LogIndex("Init[Game]"), 0);
    EXPECT_LT(LogIndex("All Module load finished."), 0);

    // Frames go on while the sequence waits, and the registry's passes run from the first one.
    app.Step(3);
    EXPECT_EQ(journal().updates, 3);
    EXPECT_EQ(journal().lateUpdates, 3);
    EXPECT_EQ(journal().awoken.size(), 2u);

    // SetResult runs the rest of the sequence before it returns: no frame is stepped before the
    // checks below.
    pending->SetResult();
    EXPECT_EQ(journal().awoken, kAllServices);
    EXPECT_GE(LogIndex("All Module load finished."), 0);
    EXPECT_EQ(journal().entered, 1);
}

TEST_F(GameStartupTest, ARunThatEndsWhileTheSequenceWaitsStopsItThere) {
    pending = VTask<>::Create(false);
    Boot(Program());
    // The game is gone by the time the task completes, so its completion must not add
    // CharlieService or enter the game.
    Engine::Destroy(Game::S().gameObject());
    app.Step();

    pending->SetResult();
    EXPECT_EQ(journal().awoken, (std::vector<std::string>{"AlphaService", "BravoService"}));
    EXPECT_LT(LogIndex("All Module load finished."), 0);
    EXPECT_EQ(journal().entered, 0);
}

// The module loader also enters the game when it has loaded every module: whichever of it and the start-up
// sequence finishes first enters, the other is logged and does nothing.
TEST_F(GameStartupTest, TheModuleLoaderAndTheSequenceEnterTheGameOnce) {
    // With the loader first, the pending task holds the sequence until the modules are loaded and
    // the game is entered. With the sequence first, Boot has already entered before the loader
    // starts. The second to arrive logs the message, and entered stays 1.
    for (const bool loaderFirst : {true, false}) {
        SCOPED_TRACE(loaderFirst ? "loader first" : "sequence first");
        journal() = Journal();
        if (loaderFirst) pending = VTask<>::Create(false);
        Boot(Program());
        ModuleMgr& modules = ModuleMgr::S();
        Engine::StartRoutine(&modules, modules.LoadModule());
        app.Step(2);
        EXPECT_TRUE(modules.allLoaded);
        if (loaderFirst) pending->SetResult();
        EXPECT_EQ(journal().entered, 1);
        EXPECT_GE(LogIndex("The game was already entered; not entered again"), 0);
        // The next round shares this fixture, so both singletons, the task and the log are
        // cleared. A leftover log line would satisfy its check for the message.
        Engine::Destroy(Game::S().gameObject());
        Engine::Destroy(modules.gameObject());
        app.Step();
        pending.reset();
        log.Clear();
    }
}

TEST_F(GameStartupTest, ARunThatEndsBeforeTheWaitIsOverLeavesNothingBehind) {
    // No expectation follows: the test passes if the fixture can be torn down. As the last member,
    // pending is destroyed before the app.
    pending = VTask<>::Create(false);
    Boot(Program());
    // The task is never completed: the App and the Game go away with the sequence still waiting.
}

// Where a failure that is not inside an awake system ends the sequence.
struct EndCase {
    const char* name;
    bool failWait;
    bool failEnter;
    std::vector<std::string> added;
    bool finished;
    const char* error;
};

class GameStartupEndTest : public GameStartupTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameStartupEndTest, TheSequenceEndsWhereTheFailureHappened) {
    const EndCase& c = GetParam();
    pending = VTask<>::Create(false);
    GameProgram program = Program();
    // This replaces the callback that counts, so entered stays 0 here because of the throw, and in
    // the other case because the step is never reached.
    if (c.failEnter) program.enterGame = [] { throw std::runtime_error("title could not open"); };
    Boot(std::move(program));
    app.Step();
    if (c.failWait)
        pending->SetException(std::runtime_error("tables could not load"));
    else
        pending->SetResult();

    EXPECT_EQ(journal().awoken, c.added);
    EXPECT_EQ(SceneComponents(), c.added);
    EXPECT_EQ(LogIndex("All Module load finished.") >= 0, c.finished);
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Error, c.error));
    EXPECT_EQ(journal().entered, 0);
    // Nothing runs the sequence again.
    app.Step(2);
    EXPECT_EQ(journal().awoken, c.added);
}

// A faulted wait ends the sequence after two services, without the finished line. A throwing
// enterGame comes after all four services and that line, so finished is true.
INSTANTIATE_TEST_SUITE_P(
    Failures, GameStartupEndTest,
    ::testing::Values(
        EndCase{"FaultedWait", true, false, {"AlphaService", "BravoService"}, false, "tables could not load"},
        EndCase{"ThrowingEnterGame", false, true, kAllServices, true, "title could not open"}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(GameStartupTest, AGamePlacedInTheSceneIsTheOneThatStarts) {
    Game::SetProgram(Program());
    // The Game is added before the loader, so the loader starts this one instead of making its
    // own.
    Engine::GameObject* placed = Engine::GameObject::Create("Placed");
    Game* game = placed->AddComponent<Game>();
    placed->AddComponent<AppLoader>();

    EXPECT_EQ(&Game::S(), game);
    EXPECT_EQ(journal().awoken, kAllServices);
    // Counts roots that bear the name of a singleton's holder; none may exist beside the placed
    // game.
    int holders = 0;
    for (Engine::GameObject* root : Engine::SceneRoots())
        if (root->name() == "Singleton of Game") ++holders;
    EXPECT_EQ(holders, 0);
}

} // namespace
