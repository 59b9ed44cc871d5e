#include "editor/EditorTypes.h"

#include "editor/EditorPanel.h"
#include "editor/ShowPanel.h"
#include "editor/TipPanel.h"
#include "editor/groups/ComGroupTypes.h"
#include "editor/props/RightLogicPanel.h"
#include "editor/props/TriggerEventArea.h"
#include "services/ui/PrefabComponentAttribute.h"

void RegisterEditorTypes(Vantrel::TypeList& list) {
    list.Add<EditorPanel>().With(Vantrel::PrefabComponentAttribute::For<EditorPanel>());
    list.Add<ShowPanel>();
    list.Add<TipPanel>().With(Vantrel::PrefabComponentAttribute::For<TipPanel>());
    list.Add<RightLogicPanel>();
    list.Add<TriggerEventArea>().With(Vantrel::PrefabComponentAttribute::For<TriggerEventArea>());
    RegisterComGroupTypes(list);
}
