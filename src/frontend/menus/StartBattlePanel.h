// StartBattlePanel: a card of two portraits. The left one slides in from the left and the right one from the
// right, both pass on out of the other side, and the card then closes itself. Nothing in the game's flow
// opens it; the guide's open-panel command can. The portraits are the layout's.
#pragma once

#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/ui/SpriteAtlas.h"
#include "services/resources/ResLoader.h"
#include "services/ui/AbstractPanel.h"

#include <memory>

class StartBattlePanel : public Vantrel::AbstractPanel {
public:
    // Local positions the portraits' holders start from, and the x they pass on to.
    static constexpr float kSideX = 750.0f;
    static constexpr float kLeftY = 250.0f;
    static constexpr float kRightY = -50.0f;
    // Seconds of the slide in (out-quart) and of the pass on (linear).
    static constexpr float kSlideIn = 2.0f;
    static constexpr float kPassOn = 0.3f;

    void LayoutFields(Engine::PrefabFields& fields) override;
    // Loads the atlas "RoleCommonAtlas" (null when it is missing).
    void OnPanelInit() override;
    // Plays the portraits' slide.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // The slide: both holders come in to x 0, then pass on; the card closes once the right one is out.
    void SetImageAnim();
    // Leaves the portraits as the layout has them.
    void SetRoleImage() {}

    const Engine::SpriteAtlasPtr& RoleCommonAtlas() const { return roleCommonAtlas; }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Image> leftRoleImg;
    Engine::Ref<Engine::Image> rightRoleImg;
    std::shared_ptr<Vantrel::ResLoader> resLoader;
    Engine::SpriteAtlasPtr roleCommonAtlas;
};
