// The property panel's group and row classes for the type registry, so that layouts can name them.
#pragma once

#include "core/system/Type.h"
#include "services/ui/PrefabComponentAttribute.h"

// Lists a group class and its row class.
template <class Group, class Row> void AddComGroup(Vantrel::TypeList& list) {
    list.Add<Group>().With(Vantrel::PrefabComponentAttribute::For<Group>());
    list.Add<Row>().With(Vantrel::PrefabComponentAttribute::For<Row>());
}

// Every group with its row, and the nested row classes of the counter editors.
void RegisterComGroupTypes(Vantrel::TypeList& list);
