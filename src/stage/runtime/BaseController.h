#pragma once
// BaseController: present on every scene object; its state is the object's live state. It also marks an
// object found (ended) and one being dragged.
#include "stage/data/BaseData.h"
#include "stage/runtime/Controller.h"

class BaseController : public Controller<BaseData> {
public:
    // With an EndController on the object: the live state equals its end state; otherwise the found mark.
    bool IsEnd() const;
    void SetIsEnd(bool value) { m_IsEnd = value; }
    bool IsWorking() const { return isWorking; }

    void OnInit() override { m_IsEnd = false; }
    void Turn2AppointState(int stateIndex) override { SetCurrentState(stateIndex); }
    // Names the object after its id: guide paths find scene objects by these names.
    void HandleData() override;
    void OnCacheReset() override;

    // Set while the object is dragged.
    bool isWorking = false;

private:
    bool m_IsEnd = false;
};
