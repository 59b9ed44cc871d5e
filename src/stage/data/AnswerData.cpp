/*
 * Keeps a list of names per scene, without duplicates and in the order they were added.
 */
#include "stage/data/AnswerData.h"

#include <algorithm>

void AnswerData::InitWithEmptyData() {
    AnswerListMap.clear();
}

void AnswerData::AddData(const std::string& scene, const std::string& name) {
    std::vector<std::string>& found = AnswerListMap[scene];
    // A name already listed isn't added twice.
    if (std::find(found.begin(), found.end(), name) == found.end()) found.push_back(name);
    SetDirty();
}

// An unknown scene or name returns early, leaving the data unmarked as changed.
void AnswerData::RemoveData(const std::string& scene, const std::string& name) {
    const auto list = AnswerListMap.find(scene);
    if (list == AnswerListMap.end()) return;
    const auto found = std::find(list->second.begin(), list->second.end(), name);
    if (found == list->second.end()) return;
    list->second.erase(found);
    SetDirty();
}

void AnswerData::Reset() {
    AnswerListMap.clear();
    SetDirty();
}
