#pragma once
// DialoguePanel: plays one conversation of the dialogue table over the scene, row by row: speakers from the
// left and right with portraits and dimming, narration in the middle, emotion symbols, backgrounds and their
// commands, options that jump to other rows, proof presented from the inventory, exhibits granted when a line
// has been shown, and the lines sent to the dialogue history. The game is paused while it is open.
#include "core/collections/OrderedMap.h"
#include "core/event/EventSystem.h"
#include "core/pool/GameObjectPool.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteAtlas.h"
#include "services/config/tables/DialogueDataTable.h"
#include "services/ui/AbstractPanel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vantrel {
class ResLoader;
}
class AutoPopText;
class OptionItem;

class DialoguePanel : public Vantrel::AbstractPanel {
public:
    static constexpr int kPoolMax = 10;
    static constexpr int kPoolInit = 6;
    static constexpr float kTemplateOffset = 500.0f;
    static constexpr float kSlideOut = 750.0f;
    static constexpr float kOptionOffset = 1000.0f;
    static constexpr float kOptionSlide = 0.2f;
    static constexpr float kBounce = 0.1f;
    static constexpr float kDimScale = 0.9f;
    static constexpr float kShakeTime = 0.5f;

    void LayoutFields(Engine::PrefabFields& fields) override;
    void OnPanelInit() override;
    // args[0]: the conversation (std::shared_ptr<ProcessedDialogueData>) to play from its row 0.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    void OnPanelClose() override;

    // Called after the panel closed itself at the end of the conversation.
    void SetEndCallback(std::function<void()> action);
    // Shows row tdIndex, or ends the conversation.
    void SetDialogueData();
    void SetRole();
    void SetBackground();
    void SetDialogueOption();
    void ClearOption();
    // Goes to the row the current one jumps to, or the following one.
    void Turn2Next();

    void OnClickNext();
    void OnClickOption(int index, const std::string& content);
    void OnClickSkip();
    void OnClickAuto();
    void OnClickReview();
    // Completion of the spoken line: grants the row's exhibits.
    void ShowedCallback();
    void OnPostProof(int key, const Vantrel::EventParams& param);
    // While a conversation plays, the game stays paused also when the stage's start sets it playing.
    void OnGameStart(int key, const Vantrel::EventParams& param);

    // The current row, or null.
    std::shared_ptr<TDDialogueData> curDialogueData() const;
    // True while a conversation is on screen.
    bool playing() const { return m_Playing; }

    Engine::GameObject* itemParGo = nullptr;
    Engine::Button* skipBtn = nullptr;
    Engine::Button* autoBtn = nullptr;
    Engine::Button* nextBtn0 = nullptr;
    Engine::Button* nextBtn1 = nullptr;
    Engine::Text* leftNameTxt = nullptr;
    Engine::Text* rightNameTxt = nullptr;
    Engine::Image* leftSymbolImage = nullptr;
    Engine::Image* rightSymbolImage = nullptr;
    AutoPopText* contentTxt = nullptr;
    Engine::Image* leftRoleImage = nullptr;
    Engine::Image* rightRoleImage = nullptr;
    Engine::Image* backgroundImage = nullptr;
    AutoPopText* introText = nullptr;
    Engine::GameObject* bottomGo = nullptr;
    Engine::GameObject* itemChoiceMaskGo = nullptr;

    std::shared_ptr<Vantrel::ResLoader> resLoader;
    int tdIndex = 0;
    int recordIndex = 0;
    std::shared_ptr<ProcessedDialogueData> processedData;
    Vantrel::OrderedMap<std::string, Engine::Ref<OptionItem>> itemMap;
    std::shared_ptr<Vantrel::GameObjectPool> objectPool;
    Engine::SpriteAtlasPtr emotionAtlas;
    std::string curName;
    std::string changeDirFlag;
    Engine::Vec3 leftRoleInitPos{0, 0, 0};
    Engine::Vec3 rightRoleInitPos{0, 0, 0};
    Vantrel::OrderedMap<std::string, Engine::Ref<Engine::Image>> leftRoleMap;
    Vantrel::OrderedMap<std::string, Engine::Ref<Engine::Image>> rightRoleMap;
    std::string curLeftRole;
    std::string curRightRole;
    float changeRoleInterval = 0.2f;
    bool haveTip = false;
    std::function<void()> endCallback;

protected:
    // Loads by name; tests hand their own assets in.
    virtual Engine::GameObject* LoadOptionTemplate();
    virtual Engine::SpriteAtlasPtr LoadAtlas(const std::string& name);
    void OnDestroy() override;

private:
    // One side's portraits as SetRole uses them; `sign` is -1 for the left side and +1 for the right.
    struct Side {
        Engine::Image* templ;
        Engine::Text* nameTxt;
        Vantrel::OrderedMap<std::string, Engine::Ref<Engine::Image>>& roles;
        Engine::Vec3 home;
        std::string& curRole;
        float sign;
    };
    void ShowSpeaker(Side& speaker, Side& other, Engine::Image* symbolImage, const TDDialogueData& row,
                     const Engine::SpriteAtlasPtr& atlas);
    void RunCommand(const TDDialogueData& row);
    // The inventory in choice mode with the row's prompt.
    void OpenProofChoice(const TDDialogueData& row);
    void SetNextInteractable(bool interactable);
    void DestroyRoles(Vantrel::OrderedMap<std::string, Engine::Ref<Engine::Image>>& roles);
    void Register(bool add);
    std::string Suit(const std::optional<std::string>& text) const;

    bool m_Playing = false;
    bool m_Choosing = false;
};
