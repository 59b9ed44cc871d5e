#pragma once
// SettlementPanel: the result screen of a passed stage. The scene shrinks into a picture frame, the stage's
// epilogue is typed, the save moves on to the next stage, and two buttons lead to the next stage or the
// chapter choice. Opened by the pass itself (with AfterPass), it pops its badge and leads on through the
// transition.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "services/ui/AbstractPanel.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class SpriteAtlas;
class Text;
class Transform;
} // namespace Engine
namespace Vantrel {
class ResLoader;
}
class AutoPopText;
class ObtainExhibitItem;

class SettlementPanel : public Vantrel::AbstractPanel {
public:
    // The opening argument of the pass flow, which has reported the pass and moved the save on already.
    struct AfterPass {};

    static constexpr float kPictureTime = 0.5f;
    static constexpr Engine::Vec3 kPicturePos{-154.0f, 210.0f, 0.0f};
    static constexpr float kPictureScale = 0.3f;
    static constexpr float kPictureTilt = 4.0f;
    static constexpr float kExhibitTime = 0.2f;
    static constexpr float kPopStep = 0.3f;

    void LayoutFields(Engine::PrefabFields& fields) override;
    void OnPanelInit() override;
    void OnPanelOpen(const std::vector<std::any>& args) override;
    void OnPanelClose() override;

    void ShowPicture();
    void ShowExhibitItem();
    void PlayExhibitAnim();
    void ShowEpilogue();
    void ShowSettlement();
    void ShowButton();
    void OnClickNext();
    void OnClickHome();

    Engine::Transform* tweenTrans = nullptr;
    Engine::Transform* picParTrans = nullptr;
    Engine::Transform* passReach = nullptr;
    Engine::Transform* allCollectReach = nullptr;
    Engine::Button* nextBtn = nullptr;
    Engine::Button* homeBtn = nullptr;
    Engine::Text* titleText = nullptr;
    AutoPopText* epilogueText = nullptr;
    Engine::Transform* exhibitParTrans = nullptr;
    ObtainExhibitItem* obtainExhibitItem = nullptr;
    bool startPopingText = false;
    std::shared_ptr<Vantrel::ResLoader> resLoader;
    std::shared_ptr<Engine::SpriteAtlas> exhibitAtlas;
    std::vector<Engine::Ref<Engine::GameObject>> exhibitList;
    int playExhibitIndex = 0;
    // Opened by the pass flow: the pass badge pops, the save is not moved on again and the next button
    // carries the player through the transition.
    bool afterPass = false;

protected:
    // The epilogue check: once the typed epilogue has ended, the buttons.
    void Update() override;
    void OnDestroy() override;
};
