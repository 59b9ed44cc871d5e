// SystemMgr: the persistent manager that runs the input systems of the current stage mode every frame.
#pragma once

#include "core/singleton/MonoSingleton.h"
#include "stage/input/ISystem.h"
#include "stage/runtime/GameMgr.h"

#include <memory>
#include <vector>

class SystemMgr : public Vantrel::MonoSingleton<SystemMgr> {
public:
    // Systems of the current mode, updated in list order. Shared so that a system emptied out of the list by
    // a gesture it delivers (a reset of the stage) lives until its own update returns.
    std::vector<std::shared_ptr<ISystem>> runningSystemList;
    // While true no new gesture starts.
    bool LockOperate = false;
    // True from the press that picked an object until that gesture's release.
    bool bOperating = false;
    // The systems are updated only while true.
    bool bRunning = false;

    virtual void Init();
    virtual void Reset();
    // Appends the system of the mode (none for an unknown mode), then runs Init on the list.
    void SetModel(GameModelType type);
    // Appends the system and runs its Init (not that of the others).
    void AddSystem(std::shared_ptr<ISystem> system);
    // Start on every system, then the systems run.
    void OnStart();
    void SetLockOperate(bool value) { LockOperate = value; }
    void SetOperating(bool value) { bOperating = value; }
    // A pause also ends every gesture under way, undelivered: its release comes while nothing listens.
    void SetPause(bool bPause);

protected:
    void Update() override;
};
