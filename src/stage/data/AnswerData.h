#pragma once
// The items to find already found, per scene of the stage in progress.
#include "core/collections/OrderedMap.h"
#include "services/save/BaseData.h"

#include <string>
#include <vector>

class AnswerData : public Vantrel::BaseData {
public:
    Vantrel::OrderedMap<std::string, std::vector<std::string>> AnswerListMap;

    void InitWithEmptyData() override;

    void AddData(const std::string& scene, const std::string& name);
    void RemoveData(const std::string& scene, const std::string& name);
    void Reset();

    template <class V> void Fields(V& v) { v("AnswerListMap", AnswerListMap); }
};
