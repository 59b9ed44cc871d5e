#pragma once
// AcceptTriggerController: keeps the entries of its current state; Excute turns the object by the first entry
// matching a trigger id or image.
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

#include <string>
#include <vector>

class AcceptTriggerController : public Controller<AllAcceptTriggeData> {
public:
    void OnInit() override { dataList.clear(); }
    void Turn2AppointState(int stateIndex) override;
    // An entry with a trigger id matches that id; one without (-1) matches the image name. At the first match
    // the object, unless ended, turns to the entry's SelfJumpIndex.
    void Excute(const std::string& imageName, int triggerid);
    void OnCacheReset() override;

    std::vector<AcceptTriggerData> dataList;
};
