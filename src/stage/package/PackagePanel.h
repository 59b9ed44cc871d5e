#pragma once
// PackagePanel: the inventory. A row of item cells, the selected item's picture and description, an optional
// detail picture and an animated box frame. View mode (args [false]) has a back button; choice mode
// (args [true, prompt]) has a choose button that presents the selected item with PostProof, whose argument is
// the item's PackageTable::RowPtr. In choice mode the back button shows only when there is nothing to
// present.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "services/config/tables/PackageTable.h"
#include "services/ui/AbstractPanel.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace Engine
namespace Vantrel {
class GameObjectPool;
class ResLoader;
} // namespace Vantrel
class PackageItem;

class PackagePanel : public Vantrel::AbstractPanel {
public:
    static constexpr int kPoolMax = 100;
    static constexpr int kPoolInit = 50;
    static constexpr float kSlide = 750.0f;

    void LayoutFields(Engine::PrefabFields& fields) override;
    void OnPanelInit() override;
    // args[0]: bool, choice mode; args[1] (optional): the prompt text.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    void OnPanelClose() override;

    void PlayOpenAnim();
    void PlayCloseAnim();
    void OnClickItem(PackageItem* item, const Engine::SpritePtr& sprite,
                     const PackageTable::RowPtr& tdPackage);
    void UpdateChoice(const Engine::SpritePtr& sprite);
    void OnClickDetail();
    void OnClickChoice();
    // Shakes the choose button: the presented item was not the one asked for.
    void ClickErrorShake();
    void OnClickBack();
    void OnClickCloseDetail();

    bool choiceMode() const { return m_ChoiceMode; }

    Engine::Button* backBtn = nullptr;
    Engine::Button* choiceBtn = nullptr;
    Engine::Button* detailBtn = nullptr;
    Engine::Transform* itemPar = nullptr;
    Engine::Image* showImg = nullptr;
    Engine::Text* decriptionText = nullptr;
    // The chosen item's name above its description.
    Engine::Text* nameText = nullptr;
    Engine::Text* questionBGText = nullptr;
    Engine::Text* questionText = nullptr;
    Engine::Image* detailBGImg = nullptr;
    Engine::Image* detailImg = nullptr;
    Engine::Button* closeDetailBtn = nullptr;
    // The cell template, kept hidden inside the layout.
    Engine::GameObject* packageItemTemplate = nullptr;
    // Their children, in order, are the frames of the box's opening and closing animations.
    Engine::Transform* boxOpenRoot = nullptr;
    Engine::Transform* boxCloseRoot = nullptr;

    std::shared_ptr<Vantrel::ResLoader> resLoader;
    std::unique_ptr<Vantrel::GameObjectPool> packagePool;
    std::vector<Engine::Ref<PackageItem>> packageItemList;
    Engine::Ref<PackageItem> curItem;
    PackageTable::RowPtr curTDPackage;
    Engine::Vec3 choiceBtnInitPos;
    Engine::Sequence btnSequence;
    std::vector<Engine::Transform*> boxOpenList;
    std::vector<Engine::Transform*> boxCloseList;
    float boxInterval = 0.05f;
    int boxIndex = 0;
    int boxPlayCount = 1;
    // The pending step of the box animation; killing it stops the animation.
    Engine::Tween boxTween;

protected:
    void OnDestroy() override;

private:
    // Shows the frames of `list` in turn, `playCount` passes from `index`, then calls `done`.
    void Carousel(const std::vector<Engine::Transform*>& list, int index, int playCount,
                  std::function<void()> done);
    void ReturnCells();
    void KillTweens();
    // In choice mode the back button is the way out when nothing can be presented.
    void SuitBackButton();

    bool m_ChoiceMode = false;
};
