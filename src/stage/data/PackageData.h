#pragma once
// The inventory in the save: the items held, and what the stage in progress gained and used up, so a
// restart can undo the stage and a passed stage can keep it.
#include "services/save/BaseData.h"

#include <string>
#include <vector>

class PackageData : public Vantrel::BaseData {
public:
    // Names of the items held: their sprite names in the inventory atlas.
    std::vector<std::string> PackageList;
    std::vector<std::string> CurObtainList;
    std::vector<std::string> CurConsumeList;

    void InitWithEmptyData() override;

    // Gains an item; sends PackgeCountChange and PackageItemUpdate when it was not held.
    void AddData(const std::string& name);
    // Uses up an item; sends both events when it was held.
    void RemoveData(const std::string& name);
    // Undoes the gains and uses of the stage in progress.
    void RestartGame();
    // Makes the stage's gains and uses permanent.
    void Trun2NextStage();

    template <class V> void Fields(V& v) {
        v("PackageList", PackageList);
        v("CurObtainList", CurObtainList);
        v("CurConsumeList", CurConsumeList);
    }
};
