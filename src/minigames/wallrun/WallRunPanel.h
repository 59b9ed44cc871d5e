#pragma once
// WallRunPanel: the heads-up panel of the wall-run, holding its map: the shared parts (music, coins,
// settings) and the cat's health with its bar. Each hit (GEID.WallRunSubHP) costs its damage, shakes the
// panel and the map in it, and makes the cat blink, or loses the game once health is gone. A game that is
// won or lost takes no more hits.
#include "minigames/frame/MiniGameHud.h"

namespace Engine {
class Slider;
}
class WallRunObject;

class WallRunPanel : public MiniGameHud {
public:
    // Health at the start of a game, and what each obstacle and enemy costs.
    static constexpr float kMaxHp = 100.0f;
    static constexpr float kHitDamage = 25.0f;
    // The shake of a hit: seconds and strength (canvas units).
    static constexpr float kShakeTime = 1.0f;
    static constexpr Engine::Vec3 kShakeStrength{0.0f, 10.0f, 0.0f};

    // GEID.WallRunSubHP with kHitDamage.
    static void SendHit();

    void LayoutFields(Engine::PrefabFields& fields) override;
    // The shared opening; full health and bar; the panel back in place; listens for hits.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Stops listening.
    void OnPanelClose() override;

    // param: [damage as a float]. Nothing without one, or when the game is no longer played.
    void OnWallRunSubHP(int key, const Vantrel::EventParams& param);
    // Closes the panel; no button of the layout calls it.
    void OnClickRestart();

    Engine::Slider* hpSlider = nullptr;
    // Health points, 0 to kMaxHp.
    float hp = kMaxHp;

protected:
    void OnDestroy() override;

private:
    void ListenForHits(bool on);
    WallRunObject* Runner() const;

    bool m_ListeningForHits = false;
};
