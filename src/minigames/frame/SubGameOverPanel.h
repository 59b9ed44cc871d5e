#pragma once
// SubGameOverPanel: the result of a side mission: won or lost, the player's coins, Retry (the settings
// panel's restart, with its free-play rule) and Leave (the title). After a draw-line time-out it offers the
// added time once. A loss opens GameOverToast with the row's prop picture.
#include "services/ui/AbstractPanel.h"

#include <memory>

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine
namespace Vantrel {
class ResLoader;
}

class SubGameOverPanel : public Vantrel::AbstractPanel {
public:
    // The sprite atlas of the side-mission props, sprites named by the row's SubProp.
    static constexpr const char* kPropAtlas = "SubMissionAtlas";

    void LayoutFields(Engine::PrefabFields& fields) override;
    void OnPanelInit() override;
    void OnPanelOpen(const std::vector<std::any>& args) override;

    void OnClickRetry();
    void OnClickLeave();
    // Closes the result and the toast, sends GEID.AddTime and resumes play.
    void OnClickAddTime();

    Engine::Text* titleText = nullptr;
    Engine::GameObject* winGo = nullptr;
    Engine::GameObject* loseGo = nullptr;
    Engine::Text* coinTxt = nullptr;
    Engine::Button* retryBtn = nullptr;
    Engine::Button* leaveBtn = nullptr;
    Engine::Button* addTimeBtn = nullptr;
    Engine::Text* addTimeTxt = nullptr;

protected:
    void OnDestroy() override;

private:
    // The added seconds on offer, 0 when none is.
    int AddTimeOnOffer() const;
    void OpenToast();

    std::shared_ptr<Vantrel::ResLoader> m_Loader;
};
