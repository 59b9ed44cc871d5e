#pragma once
// CaseItem: a case-file list of items with its own choose button, which presents the selected item as proof
// (PostProof with the item's PackageTable::RowPtr, as the inventory does) and closes the inventory.
#include "core/collections/OrderedMap.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/prefab/PrefabFields.h"
#include "services/config/tables/PackageTable.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace Engine
namespace Vantrel {
class GameObjectPool;
}
class PackageItem;

class CaseItem : public Engine::Behaviour {
public:
    void LayoutFields(Engine::PrefabFields& fields);
    // A copy of the template points at its own parts.
    void OnCloned(const Engine::CloneMap& map) override;

    void Init(Vantrel::GameObjectPool* pool, std::string caseName);
    // Makes a cell for every name that has none yet; shows no selection.
    void Show(const std::vector<std::string>& list);
    void OnClickItem(PackageItem* item, const Engine::SpritePtr& sprite,
                     const PackageTable::RowPtr& tdPackage);
    void UpdateChoice(const Engine::SpritePtr& sprite);
    void OnClickChoice();
    void RecycleList();

    Engine::Button* choiceBtn = nullptr;
    Engine::Transform* itemPar = nullptr;
    Engine::Image* showImg = nullptr;
    Engine::Text* decriptionText = nullptr;
    Vantrel::GameObjectPool* packagePool = nullptr;
    Vantrel::OrderedMap<std::string, Engine::Ref<PackageItem>> packageMap;
    std::vector<std::string> packageList;
    Engine::Ref<PackageItem> curItem;
    PackageTable::RowPtr curTDPackage;
    std::string CaseName;
};
