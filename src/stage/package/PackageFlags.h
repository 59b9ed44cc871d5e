#pragma once
// The three tappable parts of the item-use widget: its centre offers the shown item, the arrows browse.
// Each acts on the PackageChoiceItem on its own object or the nearest one above it.
#include "stage/input/BasePackageFlag.h"

class PackageChoiceFlag : public BasePackageFlag {
public:
    PackageChoiceFlag() : BasePackageFlag(FlagKind::Choice) {}
    void TriggerEvent() override;
};

class PackageLeftFlag : public BasePackageFlag {
public:
    PackageLeftFlag() : BasePackageFlag(FlagKind::Left) {}
    void TriggerEvent() override;
};

class PackageRightFlag : public BasePackageFlag {
public:
    PackageRightFlag() : BasePackageFlag(FlagKind::Right) {}
    void TriggerEvent() override;
};
