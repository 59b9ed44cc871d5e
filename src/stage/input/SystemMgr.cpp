/*
 * Takes the input systems through their life: a mode or a single system is appended and
 * initialised, OnStart starts the list and sets bRunning, and Update passes on each frame while
 * that flag is true. A pause clears the flag and ends the gestures. Reset clears it too and
 * empties the list, so systems must be added again before the next OnStart.
 */
#include "stage/input/SystemMgr.h"

#include "stage/input/FindHideSystem.h"
#include "stage/input/MainSystem.h"

void SystemMgr::Init() {
    for (std::size_t i = 0; i < runningSystemList.size(); ++i)
        if (auto system = runningSystemList[i]) system->Init();
}

void SystemMgr::SetModel(GameModelType type) {
    if (type == GameModelType::FindHide) {
        auto system = std::make_shared<FindHideSystem>();
        system->scaleSpeed = 0.5f;
        runningSystemList.push_back(std::move(system));
    } else if (type == GameModelType::Main) {
        runningSystemList.push_back(std::make_shared<MainSystem>());
    }
    Init();
}

void SystemMgr::AddSystem(std::shared_ptr<ISystem> system) {
    if (!system) return;
    runningSystemList.push_back(system);
    system->Init();
}

void SystemMgr::OnStart() {
    for (std::size_t i = 0; i < runningSystemList.size(); ++i)
        if (auto system = runningSystemList[i]) system->Start();
    bRunning = true;
}

void SystemMgr::SetPause(bool bPause) {
    bRunning = !bPause;
    if (!bPause) return;
    for (std::size_t i = 0; i < runningSystemList.size(); ++i)
        if (auto system = runningSystemList[i]) system->EndGesture();
    bOperating = false;
}

void SystemMgr::Update() {
    if (!bRunning) return;
    // Goes by index and reads the size anew each turn, because a system may empty the list during
    // its own update and an iterator would then be invalid.
    for (std::size_t i = 0; i < runningSystemList.size(); ++i)
        if (auto system = runningSystemList[i]) system->Update();
}

void SystemMgr::Reset() {
    bRunning = false;
    // Walks a copy, so the list may change while a system resets.
    const auto systems = runningSystemList;
    for (const auto& system : systems)
        if (system) system->Reset();
    runningSystemList.clear();
    LockOperate = false;
    bOperating = false;
}
