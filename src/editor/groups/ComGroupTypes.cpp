/*
 * Fills the type registry's list with the property panel's group classes and their row classes.
 * Most go in as pairs through AddComGroup, which adds the group and then its row and gives each
 * its own prefab component attribute; a row class with no group in this list is added by hand with
 * the same attribute. The function keeps no state and writes only to the list it is given. A new
 * group needs its header above, since the templates name the real class, and a line in the
 * function.
 */
#include "editor/groups/ComGroupTypes.h"

#include "editor/counter/ConstraintCom.h"
#include "editor/counter/CounterChildCom.h"
#include "editor/counter/CounterComGroup.h"
#include "editor/counter/CounterTriggerChildCom.h"
#include "editor/counter/TriggerCounterComGroup.h"
#include "editor/groups/AcceptTriggerComGroup.h"
#include "editor/groups/AreaCheckComGroup.h"
#include "editor/groups/AudioComGroup.h"
#include "editor/groups/ClickComGroup.h"
#include "editor/groups/CtrlOperateComGroup.h"
#include "editor/groups/DialogueComGroup.h"
#include "editor/groups/DragComGroup.h"
#include "editor/groups/EffectComGroup.h"
#include "editor/groups/EndComGroup.h"
#include "editor/groups/EndStageComGroup.h"
#include "editor/groups/ImageComGroup.h"
#include "editor/groups/JudgeJumpComGroup.h"
#include "editor/groups/JumpSceneComGroup.h"
#include "editor/groups/LockAllOperateComGroup.h"
#include "editor/groups/PackageComGroup.h"
#include "editor/groups/PassSceneComGroup.h"
#include "editor/groups/PasswordChildComGroup.h"
#include "editor/groups/PasswordParentComGroup.h"
#include "editor/groups/PosComGroup.h"
#include "editor/groups/ShowComGroup.h"
#include "editor/groups/TimeCtrlComGroup.h"
#include "editor/groups/TipComGroup.h"
#include "editor/groups/TriggerOtherComGroup.h"
#include "editor/groups/TweenComGroup.h"

void RegisterComGroupTypes(Vantrel::TypeList& list) {
    AddComGroup<CounterComGroup, CounterCom>(list);
    // No group class is paired with this row here, so the line spells out what AddComGroup does
    // for a single class.
    list.Add<CounterChildCom>().With(Vantrel::PrefabComponentAttribute::For<CounterChildCom>());
    list.Add<CounterTriggerChildCom>().With(Vantrel::PrefabComponentAttribute::For<CounterTriggerChildCom>());
    AddComGroup<TriggerCounterComGroup, TriggerCounterCom>(list);
    list.Add<ConstraintCom>().With(Vantrel::PrefabComponentAttribute::For<ConstraintCom>());
    AddComGroup<AcceptTriggerComGroup, AcceptTriggerCom>(list);
    AddComGroup<AreaCheckComGroup, AreaCheckCom>(list);
    AddComGroup<AudioComGroup, AudioCom>(list);
    // The row class need not share its group's name: ClickComGroup derives from KeyedComGroup with
    // ClickChangeCom, so that is the class to list. AddComGroup takes the two types separately and
    // does not check that they belong together.
    AddComGroup<ClickComGroup, ClickChangeCom>(list);
    AddComGroup<CtrlOperateComGroup, CtrlOperateChangeCom>(list);
    AddComGroup<DialogueComGroup, DialogueCom>(list);
    AddComGroup<DragComGroup, DragCom>(list);
    AddComGroup<EffectComGroup, EffectCom>(list);
    // Single-entry groups are listed like keyed ones.
    AddComGroup<EndComGroup, EndCom>(list);
    AddComGroup<EndStageComGroup, EndStageCom>(list);
    AddComGroup<ImageComGroup, ImageChangeCom>(list);
    AddComGroup<JudgeJumpComGroup, JudgeJumpCom>(list);
    AddComGroup<JumpSceneComGroup, JumpSceneCom>(list);
    AddComGroup<LockAllOperateComGroup, LockAllOperateCom>(list);
    AddComGroup<PackageComGroup, TriggerPackageCom>(list);
    AddComGroup<PassSceneComGroup, PassSceneCom>(list);
    AddComGroup<PasswordChildComGroup, PasswordChildCom>(list);
    AddComGroup<PasswordParentComGroup, PasswordParentCom>(list);
    AddComGroup<PosComGroup, PosChangeCom>(list);
    AddComGroup<ShowComGroup, ShowChangeCom>(list);
    AddComGroup<TimeCtrlComGroup, TimeCtrlCom>(list);
    AddComGroup<TipComGroup, TipCom>(list);
    AddComGroup<TriggerOtherComGroup, TriggerOtherCom>(list);
    AddComGroup<TweenComGroup, TweenCom>(list);
}
