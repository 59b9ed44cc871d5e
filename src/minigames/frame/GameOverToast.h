#pragma once
// GameOverToast: the note over a lost side mission: the prop that was to be won, with a tip; Back closes it.
#include "services/ui/AbstractPanel.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace Engine

class GameOverToast : public Vantrel::AbstractPanel {
public:
    // Seconds the toast takes to grow from nothing.
    static constexpr float kShowTime = 0.4f;

    void LayoutFields(Engine::PrefabFields& fields) override;
    void OnPanelInit() override;
    // args[2]: the prop's sprite (the entries before it are not read). Without one (logged) the toast shows
    // its tip with no picture.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Click sound, then the toast closes through the panel manager.
    void OnClickBack();

    Engine::GameObject* findGo = nullptr;
    Engine::Image* propImg = nullptr;
    Engine::Text* tipText = nullptr;
    Engine::Button* backBtn = nullptr;
};
