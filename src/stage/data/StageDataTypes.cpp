/*
 * Enters PlayerData in the type registry, with its local-save attribute and Vantrel::BaseData as
 * base.
 */
#include "stage/data/StageDataTypes.h"

#include "services/save/LocalSaveDataAttribute.h"
#include "stage/data/PlayerData.h"

void RegisterStageDataTypes(Vantrel::TypeList& list) {
    list.Add<PlayerData>().With(Vantrel::LocalSaveDataAttribute::Of<PlayerData>()).As<Vantrel::BaseData>();
}
