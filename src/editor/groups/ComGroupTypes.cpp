#include "editor/groups/ComGroupTypes.h"

#include "editor/counter/ConstraintCom.h"
#include "editor/counter/CounterChildCom.h"
#include "editor/counter/CounterComGroup.h"
#include "editor/counter/CounterTriggerChildCom.h"
#include "editor/counter/TriggerCounterComGroup.h"

void RegisterComGroupTypes(Vantrel::TypeList& list) {
    AddComGroup<CounterComGroup, CounterCom>(list);
    list.Add<CounterChildCom>().With(Vantrel::PrefabComponentAttribute::For<CounterChildCom>());
    list.Add<CounterTriggerChildCom>().With(Vantrel::PrefabComponentAttribute::For<CounterTriggerChildCom>());
    AddComGroup<TriggerCounterComGroup, TriggerCounterCom>(list);
    list.Add<ConstraintCom>().With(Vantrel::PrefabComponentAttribute::For<ConstraintCom>());
}
