// PasswordChildComGroup: the property panel's group of the selected item's one password-child entry.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/SingleComGroup.h"
#include "editor/rows/PasswordChildCom.h"

class PasswordChildComGroup : public SingleComGroup<PasswordChildCom, PasswordChildKind> {
public:
    // The group's one row; null until first shown.
    PasswordChildCom* m_PasswordChildCom() const { return Row(); }
};
