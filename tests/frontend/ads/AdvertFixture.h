#pragma once
// A run of the advert service over the ad-mediation stand-in in manual mode: the SDK settings written from a
// list of advert units, ADComponent added to a root scene, a save to keep advert revenue in, and the results
// of every request made through AdDisPlayer.
#include "core/entity/Scene.h"
#include "engine/sdk/AdMediation.h"
#include "frontend/FrontendTestApp.h"
#include "frontend/ads/ADComponent.h"
#include "frontend/ads/AdDisPlayer.h"
#include "stage/data/PlayerData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

class AdvertFixture : public ::testing::Test {
public:
    using Result = std::tuple<bool, bool, bool>; // shown, rewarded, clicked

    struct Unit {
        std::string id;
        ADType type = ADType::Reward;
        ADGroup group = ADGroup::Reward0;
        ADPosition position = ADPosition::Top;
    };

    AdvertFixture();
    ~AdvertFixture() override;

    // The settings text: adverts on, the ad-mediation adapter with these units.
    static std::string Settings(const std::vector<Unit>& units, bool debug = false);
    // Starts the advert service from the settings text.
    void StartWith(const std::string& settings);
    void Start(const std::vector<Unit>& units) { StartWith(Settings(units)); }

    Engine::AdMediation& sdk() { return Engine::AdMediation::Current(); }
    ADHandler& Handler(std::size_t index) { return *ads->adHandlerList.at(index); }
    std::vector<ADState> States() const;
    // The network answers the unit's pending load; the notification arrives on the next frame.
    void Loaded(const std::string& unit);
    // A request of the group whose results are recorded in `results`.
    bool Request(ADGroup group, bool reminder = false);
    // The player watches the advert on screen to its end: rewarded when asked for, clicked when asked for,
    // then closed.
    void Watch(bool reward, bool click);
    void Step(int frames = 1) { test.app().Step(frames); }
    // Lets `seconds` of time pass in frames of a quarter second.
    void Wait(double seconds) { test.app().Step(static_cast<int>(seconds * 4 + 0.5), 0.25); }

    FrontendTestApp test;
    std::shared_ptr<Vantrel::Scene> scene;
    ADComponent* ads = nullptr;
    std::unique_ptr<PlayerData> player = std::make_unique<PlayerData>();
    std::vector<Result> results;
};
