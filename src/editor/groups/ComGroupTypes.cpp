#include "editor/groups/ComGroupTypes.h"

void RegisterComGroupTypes(Vantrel::TypeList& list) {
}
