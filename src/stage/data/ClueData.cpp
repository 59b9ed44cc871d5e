/*
 * Keeps two maps from scene to clue list, one for clues held and one for clues opened, and treats
 * each list as an ordered set. Additions go through AddOnce, and a real change to the held clues
 * is announced through the event system after the list has changed, so a handler reading it finds
 * the new content.
 */
#include "stage/data/ClueData.h"

#include "core/event/EventSystem.h"
#include "stage/data/GamingStage.h"

#include <algorithm>

namespace {

// Appends `tip` to the scene's list, making the list when missing; false when it was already there.
bool AddOnce(Vantrel::OrderedMap<std::string, std::vector<std::string>>& map, const std::string& scene,
             const std::string& tip) {
    std::vector<std::string>& list = map[scene];
    if (std::find(list.begin(), list.end(), tip) != list.end()) return false;
    list.push_back(tip);
    return true;
}

} // namespace

void ClueData::InitWithEmptyData() {
    ClueListMap.clear();
    UnlockClueListMap.clear();
}

const std::vector<std::string>* ClueData::CurClueList() const {
    if (ClueListMap.empty() || IGamingStage::S == nullptr) return nullptr;
    const auto found = ClueListMap.find(IGamingStage::S->CurScene());
    // Points into ClueListMap, so the result is good only until the map or that list changes.
    return found == ClueListMap.end() ? nullptr : &found->second;
}

void ClueData::AddData(const std::string& scene, const std::string& tip) {
    if (AddOnce(ClueListMap, scene, tip))
        Vantrel::EventSystem::S().Send(Vantrel::GEID::AddClue, {scene, tip});
    SetDirty();
}

void ClueData::RemoveData(const std::string& scene, const std::string& tip) {
    const auto list = ClueListMap.find(scene);
    if (list == ClueListMap.end()) return;
    const auto found = std::find(list->second.begin(), list->second.end(), tip);
    if (found == list->second.end()) return;
    // The emptied list stays in the map, so CurClueList then returns an empty list, not null.
    list->second.erase(found);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::RemoveClue, {scene, tip});
}

void ClueData::UnlockData(const std::string& scene, const std::string& tip) {
    // Does not ask whether the clue is held, and sends no event.
    AddOnce(UnlockClueListMap, scene, tip);
    SetDirty();
}

void ClueData::Reset() {
    ClueListMap.clear();
    UnlockClueListMap.clear();
}
