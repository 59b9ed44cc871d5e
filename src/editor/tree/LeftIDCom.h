// LeftIDCom: one row of the item tree: the item's ID and state-0 image name, a highlight while the item is
// selected, a click that selects it, and a container for the rows of its children.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"

#include <vector>

class BaseData;

class LeftIDCom : public Engine::Behaviour {
public:
    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    // Shows the item: its label, no child rows yet, a click that selects it.
    void Init(BaseData& data);
    void OnClickBtn();
    // Takes the row as a child: under childParTrans, out of the child list of the row it was under.
    void AddChildCom(LeftIDCom* com);
    // Drops the row from this row's child list.
    void RemoveChildCom(const LeftIDCom* com);
    // Highlights the row (renewing its label) or not.
    void SetChoice(bool b);

    int ID() const { return m_ID; }
    // The row whose child container holds the row, or null for a top-level row.
    static LeftIDCom* OwnerOf(const LeftIDCom& row);

    Engine::Ref<Engine::Image> bgImage;
    Engine::Ref<Engine::Text> m_Text_ID;
    Engine::Ref<Engine::Button> m_Btn;
    Engine::Ref<Engine::Transform> childParTrans;
    // The item shown: the document's own object.
    BaseData* baseData = nullptr;
    // The child rows, in the order added.
    std::vector<Engine::Ref<LeftIDCom>> childCom;

private:
    // "{ID}&<color=red>{state-0 image name}</color>" from the document.
    void RenewLabel();

    int m_ID = -1;
    bool m_Bound = false;
};
