/*
 * Keeps the held items together with two journals of the current stage: what it gained and what it
 * used up. AddData and RemoveData update the held list and the journals. RestartGame uses the
 * journals to roll the held list back, while Trun2NextStage only empties them.
 */
#include "stage/data/PackageData.h"

#include "core/event/EventSystem.h"

#include <algorithm>

namespace {

bool Holds(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

void SendCountChange() {
    auto& events = Vantrel::EventSystem::S();
    events.Send(Vantrel::GEID::PackgeCountChange);
    events.Send(Vantrel::GEID::PackageItemUpdate);
}

} // namespace

void PackageData::InitWithEmptyData() {
    PackageList.clear();
    CurObtainList.clear();
    CurConsumeList.clear();
}

void PackageData::AddData(const std::string& name) {
    // An item used up earlier in this stage is no new gain when it comes back, so a restart must
    // not take it away.
    if (!Holds(CurConsumeList, name)) CurObtainList.push_back(name);
    if (Holds(PackageList, name)) return;
    PackageList.push_back(name);
    SendCountChange();
    SetDirty();
}

void PackageData::RemoveData(const std::string& name) {
    if (const auto held = std::find(PackageList.begin(), PackageList.end(), name);
        held != PackageList.end()) {
        PackageList.erase(held);
        if (!Holds(CurConsumeList, name)) CurConsumeList.push_back(name);
        SendCountChange();
    }
    SetDirty();
}

void PackageData::RestartGame() {
    // Example: the stage starts with A, uses A and gains B. The restart erases B and puts A back.
    // An item both gained and used in the stage is in both journals and stays out.
    std::erase_if(PackageList, [this](const std::string& name) { return Holds(CurObtainList, name); });
    for (const std::string& name : CurConsumeList)
        if (!Holds(CurObtainList, name) && !Holds(PackageList, name)) PackageList.push_back(name);
    CurObtainList.clear();
    CurConsumeList.clear();
    SetDirty();
}

void PackageData::Trun2NextStage() {
    CurObtainList.clear();
    CurConsumeList.clear();
    SetDirty();
}
