#pragma once
// ClueItem: one page of the clue book. It starts covered by a question image; the unlock button records the
// unlock and fades the clue picture and its words in. A clue about items to find also shows their pictures.
#include "core/pool/PoolObjectReset.h"
#include "engine/prefab/PrefabFields.h"
#include "services/config/tables/ClueTable.h"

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

class ClueItem : public Vantrel::PoolObjectReset {
public:
    static constexpr float kFade = 0.3f;
    static constexpr float kTurn = 0.2f;

    void LayoutFields(Engine::PrefabFields& fields);
    // A copy of the template points at its own parts.
    void OnCloned(const Engine::CloneMap& map) override;

    void SetData(ClueTable::RowPtr data, Vantrel::GameObjectPool* pool);
    void SetBtnShow(bool b);
    void OnClickUnlock();
    // The page turns back to the right.
    void Left2Right();
    // The page turns over to the left, where its blank back shows.
    void Right2Left();
    // Lying on the right face up, with no turn running.
    void LieRight();
    void OnReset2Cache() override;

    // The turning part of the page: the root's first child.
    Engine::Transform* body() const;

    Engine::Button* unlockBtn = nullptr;
    Engine::Button* unlockByADBtn = nullptr;
    Engine::Image* questionImage = nullptr;
    Engine::Transform* bottomQuestionParTrans = nullptr;
    Engine::Image* clueFullImage = nullptr;
    Engine::Image* clueNoFullImage = nullptr;
    // The clue's words under the picture, one for each picture size.
    Engine::Text* clueFullText = nullptr;
    Engine::Text* clueNoFullText = nullptr;
    ClueTable::RowPtr tdClue;
    Vantrel::GameObjectPool* itemPool = nullptr;
    std::vector<Engine::GameObject*> bottomQuestionList;
    Engine::Image* curClueImage = nullptr;
    Engine::Text* curClueText = nullptr;

private:
    void Turn(float scaleX, bool faceUp);
    // Shows or hides what is drawn on the page (the body's children).
    void ShowFace(bool shown);
};
