#pragma once
// PasswordParentController: a combination lock that opens (turns its object to SelfState) when every wheel
// of ChildList announces the image of the same position in AnswerList.
#include "core/event/EventSystem.h"
#include "stage/data/BehaviourData.h"
#include "stage/runtime/Controller.h"

#include <string>
#include <vector>

class PasswordParentController : public Controller<PasswordParentData> {
public:
    // param[0] the wheel's object id, param[1] its image name.
    void OnCheckPasswordChild(int key, const Vantrel::EventParams& param);

    void OnInit() override;
    void HandleData() override;
    void Turn2AppointState(int) override {}
    void OnCacheReset() override;

    // The image each wheel last announced, by its position in ChildList.
    std::vector<std::string> currentAnswerList;

protected:
    void OnDestroy() override;

private:
    void Listen(bool on);
    bool m_Listening = false;
};
