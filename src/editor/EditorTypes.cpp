/*
 * Adds the editor's component classes to the type list. The screen, the toast, the trigger event
 * area and the tree's ID row also carry a PrefabComponentAttribute built for their own class; the
 * other panels are added without one.
 */
#include "editor/EditorTypes.h"

#include "editor/EditorPanel.h"
#include "editor/ShowPanel.h"
#include "editor/TipPanel.h"
#include "editor/groups/ComGroupTypes.h"
#include "editor/props/RightLogicPanel.h"
#include "editor/props/TriggerEventArea.h"
#include "editor/tree/LeftBottomPanel.h"
#include "editor/tree/LeftIDCom.h"
#include "editor/tree/LeftLogicPanel.h"
#include "services/ui/PrefabComponentAttribute.h"

void RegisterEditorTypes(Vantrel::TypeList& list) {
    list.Add<EditorPanel>().With(Vantrel::PrefabComponentAttribute::For<EditorPanel>());
    list.Add<ShowPanel>();
    list.Add<TipPanel>().With(Vantrel::PrefabComponentAttribute::For<TipPanel>());
    list.Add<RightLogicPanel>();
    list.Add<TriggerEventArea>().With(Vantrel::PrefabComponentAttribute::For<TriggerEventArea>());
    list.Add<LeftLogicPanel>();
    list.Add<LeftIDCom>().With(Vantrel::PrefabComponentAttribute::For<LeftIDCom>());
    list.Add<LeftBottomPanel>();
    // The group components join the same list through their own function, so a new group class is
    // registered there.
    RegisterComGroupTypes(list);
}
