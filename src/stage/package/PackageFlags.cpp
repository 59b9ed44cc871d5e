/*
 * Each trigger looks up its widget at the moment of the tap and forwards to the matching click
 * handler; without a widget the tap does nothing.
 */
#include "stage/package/PackageFlags.h"

#include "engine/GameObject.h"
#include "stage/package/PackageChoiceItem.h"

void PackageChoiceFlag::TriggerEvent() {
    if (auto* widget = GetComponentInParent<PackageChoiceItem>()) widget->OnClickChoice();
}

void PackageLeftFlag::TriggerEvent() {
    if (auto* widget = GetComponentInParent<PackageChoiceItem>()) widget->OnClickChangePackage(true);
}

void PackageRightFlag::TriggerEvent() {
    if (auto* widget = GetComponentInParent<PackageChoiceItem>()) widget->OnClickChangePackage(false);
}
