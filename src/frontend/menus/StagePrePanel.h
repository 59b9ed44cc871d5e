// StagePrePanel: a stage's preview, a sub-panel with the stage's number, title, description and the pictures
// of its props, and a start button. Nothing in the game opens it; layouts and guides may.
#pragma once

#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "services/config/tables/StageTable.h"
#include "services/ui/AbstractPanel.h"

#include <memory>

namespace Vantrel {
class ResLoader;
}

class StagePrePanel : public Vantrel::AbstractPanel {
public:
    // Seconds of the slide out of view.
    static constexpr float kCloseTime = 0.2f;

    void LayoutFields(Engine::PrefabFields& fields) override;
    void OnPanelInit() override;
    // args: the stage row (StageTable::RowPtr); anything else is logged and changes nothing.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Starts the stage, or offers HP when there is none.
    void OnClickStart();
    // Slides the panel out of view by the canvas width; it stays open.
    void OnClickClose();

    Engine::Ref<Engine::Image> preImg;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> descrpitionText;
    Engine::Ref<Engine::Image> mainPropImg;
    Engine::Ref<Engine::Image> subPropImg;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Button> startBtn;
    std::shared_ptr<Vantrel::ResLoader> resLoader;
    StageTable::RowPtr tdStage;

protected:
    void OnDestroy() override;
};
