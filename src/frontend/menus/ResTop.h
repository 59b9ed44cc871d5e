// ResTop: a second resource bar whose numbers count up when resources are added (coins fly to the counter)
// and whose HP number rolls down by one. A sub-panel for the layouts that place it; no screen holds one.
#pragma once

#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "services/ui/AbstractPanel.h"

#include <functional>
#include <memory>
#include <random>

class PlayerData;
class ResTop : public Vantrel::AbstractPanel {
public:
    // The roll-down: local y the number moves to, seconds.
    static constexpr float kRollY = -45.0f;
    static constexpr float kRollTime = 0.1f;
    // Seconds of real time a count-up takes (HP, glasses, stars) and a coin's count-up after its arrival.
    static constexpr float kCountTime = 2.0f;
    static constexpr float kCoinCountTime = 1.0f;
    // Coins per flying copy; the flight: world x shift and seconds, pause, seconds to the counter.
    static constexpr int kCoinsPerFlight = 10;
    static constexpr float kCoinShiftX = 5.0f;
    static constexpr float kCoinShiftTime = 0.2f;
    static constexpr float kCoinPause = 0.5f;
    static constexpr float kCoinFlyTime = 0.3f;

    // A whole number from `low` up to, not including, `high`.
    using RandomRange = std::function<int(int low, int high)>;

    void LayoutFields(Engine::PrefabFields& fields) override;
    // Hides the roll-down's second text.
    void OnPanelInit() override;
    // Shows the numbers and follows UpdateShowData.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Puts the HP number back and stops following UpdateShowData.
    void OnPanelClose() override;
    void OnUpdateShowData(int key, const Vantrel::EventParams& param);

    // Rolls the HP number down to HP - 1, unless the remote configuration says "SubStageHP".
    void SubHpTween();
    // Each adds addValue (positive) to the save at once, destroys `go` and counts the number up on real time.
    // duringTime is not used.
    void AddHPWithTween(Engine::GameObject* go, float duringTime, int addValue);
    void AddFindWithTween(Engine::GameObject* go, float duringTime, int addValue);
    void AddStarWithTween(Engine::GameObject* go, float duringTime, int addValue);
    // One copy of `go` flies to the coin counter per 10 coins; the count-up starts as a copy arrives.
    void AddCoinWithTween(Engine::GameObject* go, float duringTime, int addValue);
    void UpdateMsg() {}

    Engine::Ref<Engine::Text> hpText;
    Engine::Ref<Engine::Text> findText;
    Engine::Ref<Engine::Text> StarText;
    Engine::Ref<Engine::Text> CoinText;
    // The coins' x offsets; a uniform draw unless a test sets its own.
    RandomRange random;

protected:
    void OnDestroy() override;

private:
    Engine::Text* RollText() const;
    // Adds to the save through `add`, destroys `go` and counts `text` up from the value before to current().
    void AddWithCountUp(Engine::GameObject* go, int addValue, const Engine::Ref<Engine::Text>& text,
                        int (*current)(), const std::function<void(PlayerData&)>& add);
    // Arms `count` ticks `span` seconds apart raising *shown towards target() on `text`.
    static void CountUp(const Engine::Ref<Engine::Text>& text, std::shared_ptr<int> shown,
                        std::function<int()> target, int count, float span);

    std::mt19937 m_Random{std::random_device{}()};
};
