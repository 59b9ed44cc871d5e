#pragma once
// PackageItem: one item cell of the inventory: the item's picture, a selection highlight and a button that
// selects it. A selected cell's picture bobs until it is unselected.
#include "engine/Behaviour.h"
#include "engine/Sprite.h"
#include "engine/prefab/PrefabFields.h"
#include "services/config/tables/PackageTable.h"

#include <functional>

namespace Engine {
class Button;
class Image;
} // namespace Engine

class PackageItem : public Engine::Behaviour {
public:
    using Action = std::function<void(PackageItem*, const Engine::SpritePtr&, const PackageTable::RowPtr&)>;
    static constexpr float kBobHeight = 15.0f;
    static constexpr float kBobTime = 0.3f;

    void LayoutFields(Engine::PrefabFields& fields);
    // A copy of the template points at its own parts.
    void OnCloned(const Engine::CloneMap& map) override;

    void Init(PackageTable::RowPtr row, Action onChoice);
    // A pooled cell put under `parent` at its origin, unscaled, showing the row and active.
    void Place(Engine::Transform* parent, PackageTable::RowPtr row, Action onChoice);
    // Highlights the cell, starts the bob and tells the owner.
    void OnClickChoice();
    void SetUnChoice();
    void PlayAnim();

    Engine::GameObject* choicedGo = nullptr;
    Engine::Button* choiceBtn = nullptr;
    Engine::Image* exhibitImg = nullptr;
    PackageTable::RowPtr tdPackage;
    Action action;

private:
    void StopPicture();
};
