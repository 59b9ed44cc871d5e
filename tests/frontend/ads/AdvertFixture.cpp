/*
 * Starts the advert service for a test and then plays the network and the player. StartWith brings
 * the service up from the settings text, after which Loaded, Request and Watch act on it and step
 * frames so that the SDK's reports arrive. Request's callback writes into the fixture, which
 * therefore has to outlive the requests.
 */
#include "frontend/ads/AdvertFixture.h"

#include "frontend/ads/MaxAdsAdapter.h"

#include <nlohmann/json.hpp>

namespace {

void RegisterAdvertTypes(Vantrel::TypeList& list) {
    list.Add<ADComponent>();
    list.Add<ADAwakeSystem>();
    list.Add<ADDestroySystem>();
    list.Add<MaxAdsAdapter>().As<BaseADAdapter>();
}

} // namespace

AdvertFixture::AdvertFixture() : test(RegisterAdvertTypes) {
    PlayerData::S = player.get();
}

AdvertFixture::~AdvertFixture() {
    // Null when the test never started the service. Disposing here happens while the `test` member
    // is still alive.
    if (scene) scene->Dispose();
    // `player` is freed after this body, so the static pointer must not outlast it.
    PlayerData::S = nullptr;
}

std::string AdvertFixture::Settings(const std::vector<Unit>& units, bool debug) {
    nlohmann::json list = nlohmann::json::array();
    for (const Unit& unit : units)
        list.push_back({{"name", unit.id},
                        {"adUnitId_Android", unit.id},
                        {"adType", static_cast<int>(unit.type)},
                        {"adPosition", static_cast<int>(unit.position)},
                        {"adInterfaceGroup", static_cast<int>(unit.group)}});
    const nlohmann::json settings = {{"adsConfig",
                                      {{"isEnable", true},
                                       {"maxAdsConfig",
                                        {{"isDebugMode", debug},
                                         {"SDKKey", "test-sdk-key"},
                                         {"UserId", "test-user"},
                                         {"adParamsList", list}}}}}};
    return settings.dump();
}

void AdvertFixture::StartWith(const std::string& settings) {
    // The config is read once per run, so the text has to be in place before ADComponent is added.
    test.WriteSDKConfig(settings);
    sdk().settings().manual = true;
    scene = Vantrel::Scene::Create(Vantrel::IdGenerator::Instance().GenerateInstanceId(), 0,
                                   Vantrel::SceneType::Process, "Process", nullptr);
    ads = scene->AddComponent<ADComponent>();
}

std::vector<ADState> AdvertFixture::States() const {
    std::vector<ADState> states;
    for (const auto& handler : ads->adHandlerList)
        states.push_back(handler->m_ADState);
    return states;
}

void AdvertFixture::Loaded(const std::string& unit) {
    EXPECT_TRUE(sdk().CompleteLoad(unit)) << unit << " was not loading";
    Step();
}

bool AdvertFixture::Request(ADGroup group, bool reminder) {
    return AdDisPlayer::ShowAD(
        group,
        [this](bool shown, bool rewarded, bool clicked) { results.emplace_back(shown, rewarded, clicked); },
        reminder);
}

void AdvertFixture::Watch(bool reward, bool click) {
    const std::string unit = sdk().showingUnit();
    ASSERT_FALSE(unit.empty()) << "no advert on screen";
    Step();
    if (click) {
        EXPECT_TRUE(sdk().Click(unit));
    }
    if (reward) {
        EXPECT_TRUE(sdk().Reward(unit));
    }
    // Delivers the click and the reward before the close, so that the result includes them.
    Step();
    EXPECT_TRUE(sdk().Close(unit));
    Step();
}
