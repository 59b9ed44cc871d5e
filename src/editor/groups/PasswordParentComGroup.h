// PasswordParentComGroup: the property panel's group of the selected item's one password-parent entry.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/SingleComGroup.h"
#include "editor/rows/PasswordParentCom.h"

class PasswordParentComGroup : public SingleComGroup<PasswordParentCom, PasswordParentKind> {
public:
    // The group's one row; null until first shown.
    PasswordParentCom* m_PasswordParentCom() const { return Row(); }
};
