/*
 * Shows the save's numbers and animates their changes. An addition first notes the old number in a
 * shared counter, then changes the save, and only afterwards lets CountUp raise the display tick
 * by tick, so the save is ahead of the screen while the animation runs. Coins put a flight before
 * the count. The HP roll-down is display only, and OnPanelClose undoes it.
 */
#include "frontend/menus/ResTop.h"

#include "core/timer/Timer.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "frontend/analytics/FBRemoteConfig.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "stage/data/PlayerData.h"

#include <string>

using Vantrel::GEID;

namespace {

// This getter and the three below read the save afresh at each call and give 0 without one. As
// plain functions they also serve as the live target of a count-up.
int Hp() {
    return PlayerData::S ? PlayerData::S->Hp() : 0;
}
int Glasses() {
    return PlayerData::S ? PlayerData::S->GlassSum : 0;
}
int Stars() {
    return PlayerData::S ? PlayerData::S->MainStageData.TotalStar : 0;
}
int Coins() {
    return PlayerData::S ? PlayerData::S->GoldCoin : 0;
}

void Show(Engine::Text* text, int value) {
    if (text) text->SetText(std::to_string(value));
}

// The remote configuration asks to keep the HP number still.
bool RemoteKeepsHp() {
    const FBRemoteConfig& remote = FBRemoteConfig::S();
    // The flag is read only while the configuration runs; otherwise the number rolls.
    return remote.Running && remote.GetBool(FBRemoteConfig::kSubStageHP);
}

} // namespace

void ResTop::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("hpText", hpText);
    fields.Reference("findText", findText);
    fields.Reference("StarText", StarText);
    fields.Reference("CoinText", CoinText);
}

// The second text is found by position, as the first child of the HP text. It is null when there
// is no child or the child has no text, and callers then skip it.
Engine::Text* ResTop::RollText() const {
    Engine::Text* hp = hpText.get();
    Engine::Transform* child =
        hp && hp->transform()->childCount() > 0 ? hp->transform()->GetChild(0) : nullptr;
    return child ? child->gameObject()->GetComponent<Engine::Text>() : nullptr;
}

void ResTop::OnPanelInit() {
    // A function set before init is kept.
    if (!random)
        random = [this](int low, int high) {
            // The distribution includes both ends, hence high - 1: random(-15, 15) draws from -15
            // to 14. low must be less than high.
            return std::uniform_int_distribution<int>(low, high - 1)(m_Random);
        };
    if (Engine::Text* roll = RollText()) roll->gameObject()->SetActive(false);
}

void ResTop::OnPanelOpen(const std::vector<std::any>&) {
    OnUpdateShowData(static_cast<int>(GEID::UpdateShowData), {});
    Vantrel::EventSystem::S().Register(GEID::UpdateShowData, this, &ResTop::OnUpdateShowData);
}

void ResTop::OnPanelClose() {
    if (Engine::Text* roll = RollText()) roll->gameObject()->SetActive(false);
    if (Engine::Text* hp = hpText.get()) {
        // The fade runs on the text and the move on its transform, so both targets are killed.
        // This comes before the reset, or a running tween would overwrite the colour and position
        // set below.
        Engine::Tweens::Kill(hp);
        Engine::Tweens::Kill(hp->transform());
        hp->SetColor({0, 0, 0, 1});
        hp->transform()->SetLocalPosition({0, 0, 0});
    }
    Vantrel::EventSystem::S().UnRegister(GEID::UpdateShowData, this, &ResTop::OnUpdateShowData);
}

void ResTop::OnUpdateShowData(int, const Vantrel::EventParams&) {
    Show(hpText.get(), Hp());
    Show(findText.get(), Glasses());
    Show(StarText.get(), Stars());
    Show(CoinText.get(), Coins());
}

// The save is not changed here. With 5 HP the 5 slides to y -45 and fades out while a 4 fades in,
// both over 0.1 seconds; the second text is a child of the first and moves along with it.
void ResTop::SubHpTween() {
    if (RemoteKeepsHp()) return;
    Engine::Text* hp = hpText.get();
    Engine::Text* roll = RollText();
    if (!hp || !roll) return;
    Show(roll, Hp() - 1);
    // Made transparent before it is activated, so it does not appear at full strength ahead of its
    // fade.
    roll->SetColor({0, 0, 0, 0});
    roll->gameObject()->SetActive(true);
    Engine::Tweens::LocalMoveY(hp->transform(), kRollY, kRollTime).SetEase(Engine::Ease::Linear);
    Engine::Tweens::Fade(hp, 0.0f, kRollTime).SetEase(Engine::Ease::Linear);
    Engine::Tweens::Fade(roll, 1.0f, kRollTime).SetEase(Engine::Ease::Linear);
}

void ResTop::CountUp(const Engine::Ref<Engine::Text>& text, std::shared_ptr<int> shown,
                     std::function<int()> target, int count, float span) {
    Vantrel::Timer::S().Post2Really(
        text.get(),
        [text, shown, target](int) {
            // The target is asked again on every tick, so the number does not climb past the save,
            // even when several count-ups share one counter or the save drops meanwhile.
            if (*shown >= target()) return;
            ++*shown;
            Show(text.get(), *shown);
        },
        span, count);
}

void ResTop::AddWithCountUp(Engine::GameObject* go, int addValue, const Engine::Ref<Engine::Text>& text,
                            int (*current)(), const std::function<void(PlayerData&)>& add) {
    // This also protects the division below; `go` is then left alone.
    if (addValue <= 0) return;
    // Must be read before add changes the save, or the count would start at its end. Adding 5 to
    // 10 then gives five ticks 0.4 seconds apart, showing 11 to 15 over 2 seconds.
    auto shown = std::make_shared<int>(current());
    if (PlayerData* data = PlayerData::S) add(*data);
    CountUp(text, shown, current, addValue, kCountTime / static_cast<float>(addValue));
    if (go) Engine::Destroy(go);
}

void ResTop::AddHPWithTween(Engine::GameObject* go, float, int addValue) {
    AddWithCountUp(go, addValue, hpText, &Hp,
                   [addValue](PlayerData& data) { data.ChangeHp(addValue, false); });
}

void ResTop::AddFindWithTween(Engine::GameObject* go, float, int addValue) {
    AddWithCountUp(go, addValue, findText, &Glasses,
                   [addValue](PlayerData& data) { data.ChangeGlassSum(addValue); });
}

void ResTop::AddStarWithTween(Engine::GameObject* go, float, int addValue) {
    AddWithCountUp(go, addValue, StarText, &Stars,
                   [addValue](PlayerData& data) { data.MainStageData.ChangeStar(addValue); });
}

void ResTop::AddCoinWithTween(Engine::GameObject* go, float, int addValue) {
    if (addValue <= 0) return;
    auto shown = std::make_shared<int>(Coins());
    if (PlayerData* data = PlayerData::S) data->ChangeCoin(addValue);
    if (go && addValue >= kCoinsPerFlight) {
        Engine::Transform* parent = go->transform()->parent();
        const Engine::Vec3 from = go->transform()->localPosition();
        // The completion callback holds this Ref and the shared counter but not the bar itself.
        const Engine::Ref<Engine::Text> counter = CoinText;
        // Integer division: 35 coins send 3 copies. Each arrival, about 1 second after launch,
        // arms 35 ticks over 1 second on the same counter, so together they climb faster and still
        // stop at the save's amount.
        for (int i = 0; i < addValue / kCoinsPerFlight; ++i) {
            Engine::GameObject* copy = Engine::Instantiate(*go, parent);
            Engine::Transform* t = copy->transform();
            t->SetLocalScale(Engine::Vec3::one());
            t->SetLocalPosition({from.x + static_cast<float>(random(-15, 15)), from.y, from.z});
            // The destination is fixed at launch, in world space; without a counter the copy
            // returns to its starting place.
            const Engine::Vec3 target = counter ? counter->transform()->position() : t->position();
            const Engine::Ref<Engine::GameObject> flying(copy);
            Engine::Tweens::NewSequence()
                .Append(Engine::Tweens::MoveX(t, t->position().x + kCoinShiftX, kCoinShiftTime))
                .AppendInterval(kCoinPause)
                .Append(Engine::Tweens::Move(t, target, kCoinFlyTime))
                .SetEase(Engine::Ease::Linear)
                .OnComplete([flying, counter, shown, addValue] {
                    if (flying) Engine::Destroy(flying.get());
                    CountUp(counter, shown, &Coins, addValue, kCoinCountTime / static_cast<float>(addValue));
                });
        }
        Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::BGM_GoldCoin));
    }
    // Destroyed last, because the copies are made from it.
    if (go) Engine::Destroy(go);
}

// Covers a bar destroyed while still open, whose listener OnPanelClose has not removed.
void ResTop::OnDestroy() {
    Vantrel::EventSystem::S().UnRegister(GEID::UpdateShowData, this, &ResTop::OnUpdateShowData);
    AbstractPanel::OnDestroy();
}
