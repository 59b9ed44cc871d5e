#pragma once
// The clues held per scene, and those the player has opened in the clue book.
#include "core/collections/OrderedMap.h"
#include "services/save/BaseData.h"

#include <string>
#include <vector>

class ClueData : public Vantrel::BaseData {
public:
    Vantrel::OrderedMap<std::string, std::vector<std::string>> ClueListMap;
    Vantrel::OrderedMap<std::string, std::vector<std::string>> UnlockClueListMap;

    void InitWithEmptyData() override;

    // The clues of the scene being played; null when there are none for it. Not part of the saved text.
    const std::vector<std::string>* CurClueList() const;

    // Adds the clue to the scene's list; sends AddClue [scene, tip] when it was not there.
    void AddData(const std::string& scene, const std::string& tip);
    // Removes it; sends RemoveClue [scene, tip] when it was there.
    void RemoveData(const std::string& scene, const std::string& tip);
    void UnlockData(const std::string& scene, const std::string& tip);
    void Reset();

    template <class V> void Fields(V& v) {
        v("ClueListMap", ClueListMap);
        v("UnlockClueListMap", UnlockClueListMap);
    }
};
