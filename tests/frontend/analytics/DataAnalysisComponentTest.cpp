/*
 * Checks how DataAnalysisComponent finds an adapter class by name, waits for its start and passes
 * events on, using small fake adapters instead of real services. RegisterTestTypes makes the fakes
 * known, NamedConfig asks for any class name, and Watch turns the returned task into an Outcome.
 * The component creates the adapters itself, so the tests reach them through two statics: Received
 * collects the events and PendingInit supplies a start the test controls. The fixture clears
 * Received for each test, but a test that fills PendingInit has to reset it.
 */
#include "frontend/analytics/DataAnalysisComponent.h"
#include "core/entity/Scene.h"
#include "frontend/FrontendTestApp.h"
#include "frontend/analytics/AnaDefine.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vantrel;

namespace {

std::vector<std::string>& Received() {
    static std::vector<std::string> events;
    return events;
}
// Must hold a task before a WaitingAdapter is started, because its AdapterInit dereferences this
// without a check.
std::optional<VTask<>>& PendingInit() {
    static std::optional<VTask<>> task;
    return task;
}

// Records every event it is handed, prefixed by its own name.
template <char Tag> class TaggedAdapter : public DataAnalysisAdapter {
public:
    void CustomEvent(const std::string& eventID) override {
        Received().push_back(std::string(1, Tag) + ":" + eventID);
    }
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label) override {
        // The value is cut to a whole number to keep the expected text short: 5.0f with label "HP"
        // becomes "=5/HP". A fraction would be lost, so tests should send whole values here.
        Received().push_back(std::string(1, Tag) + ":" + eventID + "=" +
                             std::to_string(static_cast<int>(value)) + "/" + label);
    }
    void CustomValueEvent(const std::string& eventID, const std::string& value,
                          const std::string& label) override {
        Received().push_back(std::string(1, Tag) + ":" + eventID + "=" + value + "/" + label);
    }
};
// Plain subclasses give the two template instances simple names that settings can ask for.
class FirstAdapter : public TaggedAdapter<'A'> {};
class SecondAdapter : public TaggedAdapter<'B'> {};

class FailingAdapter : public DataAnalysisAdapter {
public:
    VTask<> AdapterInit(const SDKAdapterConfig&) override {
        throw std::runtime_error("adapter could not start");
        // Never reached, but it makes the function a coroutine, so the exception passes through
        // the task's promise instead of being thrown as from an ordinary function.
        co_return;
    }
};

class WaitingAdapter : public DataAnalysisAdapter {
public:
    // Not a coroutine: it returns the stored task itself, so completing PendingInit from the test
    // completes this start.
    VTask<> AdapterInit(const SDKAdapterConfig&) override { return *PendingInit(); }
};

class NotAnAdapter {
public:
    virtual ~NotAnAdapter() = default;
};

// Settings that name any class.
class NamedConfig : public SDKAdapterConfig {
public:
    NamedConfig(std::string name, bool enable, bool debug) : m_Name(std::move(name)) {
        isEnable = enable;
        isDebugMode = debug;
    }
    std::string adapterClassName() const override { return m_Name; }

private:
    std::string m_Name;
};

void RegisterTestTypes(TypeList& list) {
    list.Add<DataAnalysisComponent>();
    list.Add<DataAnalysisAwakeSystem>();
    list.Add<DataAnalysisDestroySystem>();
    list.Add<FirstAdapter>().As<DataAnalysisAdapter>();
    list.Add<SecondAdapter>().As<DataAnalysisAdapter>();
    list.Add<FailingAdapter>().As<DataAnalysisAdapter>();
    list.Add<WaitingAdapter>().As<DataAnalysisAdapter>();
    // Added without As<DataAnalysisAdapter>, unlike the four above, so the name is known but leads
    // to no adapter. That is a different case from "GoneAdapter", which is not registered at all.
    list.Add<NotAnAdapter>();
}

// What a finished task ended with.
struct Outcome {
    bool done = false;
    std::string error;
};
// The task is taken by value and lives in the coroutine frame, but the outcome is only referenced
// and must stay alive until the task has ended.
VVoid Watch(VTask<> task, Outcome& outcome) {
    try {
        co_await task;
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
    outcome.done = true;
}

class DataAnalysisComponentTest : public ::testing::Test {
protected:
    DataAnalysisComponentTest() : test(RegisterTestTypes) {
        // The list is static and would otherwise still hold the events of an earlier test in the
        // same process.
        Received().clear();
        scene = Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0, SceneType::Process, "Process",
                              nullptr);
        analytics = scene->AddComponent<DataAnalysisComponent>();
    }
    ~DataAnalysisComponentTest() override { scene->Dispose(); }

    // Only for starts that end at once: the local outcome is returned as soon as Watch suspends or
    // finishes. A test with a waiting start calls Watch itself, with an outcome that lives long
    // enough.
    Outcome Register(const SDKAdapterConfig& config) {
        Outcome outcome;
        Watch(analytics->RegisterAdapter(config), outcome);
        return outcome;
    }
    std::vector<std::string> Registered() const {
        std::vector<std::string> names;
        for (const auto& [name, adapter] : analytics->analysisAdapterDict)
            names.push_back(name);
        return names;
    }

    FrontendTestApp test;
    std::shared_ptr<Scene> scene;
    DataAnalysisComponent* analytics = nullptr;
};

TEST_F(DataAnalysisComponentTest, ItsSystemsPublishAndClearIt) {
    // Adding the component in the fixture has already run its awake system, so the static pointer
    // is set without any frame being stepped.
    EXPECT_EQ(DataAnalysisComponent::S, analytics);
    scene->RemoveComponent<DataAnalysisComponent>();
    EXPECT_EQ(DataAnalysisComponent::S, nullptr);
}

struct RegisterCase {
    const char* name;
    const char* className;
    bool enable;
    bool debug;
    std::vector<std::string> registered;
    const char* logged; // null: nothing about the class is logged
    const char* error;  // null: the task succeeds
};

class DataAnalysisRegisterTest : public DataAnalysisComponentTest,
                                 public ::testing::WithParamInterface<RegisterCase> {};

TEST_P(DataAnalysisRegisterTest, RegistersOnlyWorkingAdaptersByClassName) {
    const RegisterCase& c = GetParam();
    const Outcome outcome = Register(NamedConfig(c.className, c.enable, c.debug));

    ASSERT_TRUE(outcome.done);
    EXPECT_EQ(outcome.error, c.error ? c.error : "");
    EXPECT_EQ(Registered(), c.registered);
    if (c.logged) {
        EXPECT_TRUE(test.log.Contains(Engine::ConsoleLevel::Info, c.logged));
    } else {
        // Looks for the bare class name, so any message that mentions the class fails the row,
        // whatever its wording.
        EXPECT_FALSE(test.log.Contains(c.className));
    }
}

// The Disabled row has debug on and still logs nothing, so the enable switch counts before the
// debug messages do. The missing and non-adapter classes come in pairs that differ only in debug:
// neither is an error, and debug only adds the message. A failing start is the one row that ends
// in an error.
INSTANTIATE_TEST_SUITE_P(
    Adapters, DataAnalysisRegisterTest,
    ::testing::Values(
        RegisterCase{"Disabled", "FirstAdapter", false, true, {}, nullptr, nullptr},
        RegisterCase{"Registered", "FirstAdapter", true, false, {"FirstAdapter"}, nullptr, nullptr},
        RegisterCase{"MissingWithDebug",
                     "GoneAdapter",
                     true,
                     true,
                     {},
                     "Not Support DataAnalysis:GoneAdapter",
                     nullptr},
        RegisterCase{"MissingQuietly", "GoneAdapter", true, false, {}, nullptr, nullptr},
        RegisterCase{
            "NoAdapterWithDebug", "NotAnAdapter", true, true, {}, "No Support Adapter:NotAnAdapter", nullptr},
        RegisterCase{"NoAdapterQuietly", "NotAnAdapter", true, false, {}, nullptr, nullptr},
        RegisterCase{"FailingStart", "FailingAdapter", true, false, {}, nullptr, "adapter could not start"}),
    [](const ::testing::TestParamInfo<RegisterCase>& info) { return std::string(info.param.name); });

TEST_F(DataAnalysisComponentTest, ASecondAdapterOfTheSameClassFailsTheTask) {
    EXPECT_EQ(Register(NamedConfig("FirstAdapter", true, false)).error, "");
    const Outcome second = Register(NamedConfig("FirstAdapter", true, false));
    // Only the class name is looked for, not the whole message. The first adapter must stay
    // registered after the refusal.
    EXPECT_NE(second.error.find("FirstAdapter"), std::string::npos);
    EXPECT_EQ(Registered(), (std::vector<std::string>{"FirstAdapter"}));
}

TEST_F(DataAnalysisComponentTest, AnAdapterJoinsOnlyWhenItsStartCompletes) {
    PendingInit() = VTask<>::Create(false);
    Outcome outcome;
    Watch(analytics->RegisterAdapter(NamedConfig("WaitingAdapter", true, false)), outcome);
    EXPECT_FALSE(outcome.done);
    EXPECT_TRUE(Registered().empty());

    // Completes the adapter's start and resumes the registration within this call, which is why
    // the checks below need no frame.
    PendingInit()->SetResult();
    // The static would otherwise carry the finished task over into later tests.
    PendingInit().reset();
    EXPECT_TRUE(outcome.done);
    EXPECT_EQ(Registered(), (std::vector<std::string>{"WaitingAdapter"}));
}

TEST_F(DataAnalysisComponentTest, EventsReachEveryAdapterInRegistrationOrder) {
    analytics->CustomEvent("nobody hears this");
    EXPECT_TRUE(Received().empty());

    // Registered in the order B, A, so the expected list can come neither from sorting by name nor
    // from the order in which the types were added.
    Register(NamedConfig("SecondAdapter", true, false));
    Register(NamedConfig("FirstAdapter", true, false));
    analytics->CustomEvent(std::string(AnaDefine::EnterStage) + "_1_2");
    analytics->CustomValueEvent("PassStage_1_2", 5.0f, "HP");
    analytics->CustomValueEvent("SkipDialogue_1_2", std::string("id"), "");
    EXPECT_EQ(Received(), (std::vector<std::string>{"B:EnterStage_1_2", "A:EnterStage_1_2",
                                                    "B:PassStage_1_2=5/HP", "A:PassStage_1_2=5/HP",
                                                    "B:SkipDialogue_1_2=id/", "A:SkipDialogue_1_2=id/"}));
}

struct SettingsCase {
    const char* name;
    const char* json; // null: no settings asset
    std::vector<const char*> logged;
};

class DataAnalysisSettingsTest : public DataAnalysisComponentTest,
                                 public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(DataAnalysisSettingsTest, TheStartUpRegistrationCompletesAtOnceWithoutWorkingAdapters) {
    if (GetParam().json) test.WriteSDKConfig(GetParam().json);
    Outcome outcome;
    Watch(analytics->InitSupportAdapterAsync(), outcome);
    // Checked without stepping a frame: disabled adapters and a missing settings asset must both
    // let the start-up finish at once and without an error.
    EXPECT_TRUE(outcome.done);
    EXPECT_EQ(outcome.error, "");
    EXPECT_TRUE(Registered().empty());
    for (const char* text : GetParam().logged)
        EXPECT_TRUE(test.log.Contains(text)) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DataAnalysisSettingsTest,
    ::testing::Values(SettingsCase{"BothDisabled",
                                   R"({"dataAnalysisConfig":{"firebaseDataConfig":{"isEnable":false},
                         "adjustAdapterConfig":{"isEnable":false}}})",
                                   {}},
                      SettingsCase{
                          "NoSettingsAsset", nullptr, {"SDKConfig not found: Resources/Config/SDKConfig"}}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

} // namespace
