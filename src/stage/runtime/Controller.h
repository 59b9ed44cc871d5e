#pragma once
// Controller<T>: the typed base of every behaviour kind, bound to one data object of the stage scene data.
// The recorded state lives in the data's CurrentStateIndex, so it is saved with the stage.
#include "stage/data/ComData.h"
#include "stage/runtime/IController.h"

#include <type_traits>

template <class T> class Controller : public IController {
    static_assert(std::is_base_of_v<ComData, T>, "a controller binds a ComData");

public:
    int CurrentState() const override {
        return m_Data ? m_Data->CurrentStateIndex : IController::CurrentState();
    }
    void SetCurrentState(int state) override {
        if (m_Data)
            m_Data->CurrentStateIndex = state;
        else
            IController::SetCurrentState(state);
        ShowState = state;
    }

    T* Data() const { return m_Data; }

    virtual void SetData(T* t, SceneGroup* sceneGroup) {
        m_Data = t;
        DependSceneGroup = sceneGroup;
    }
    // Runs once, before the first SetData: must not read the data.
    virtual void OnInit() {}

    void Init() override {
        if (m_InitFlag) return;
        OnInit();
        m_InitFlag = true;
    }

    // A copy of the current state, kept for inspection.
    int ShowState = 0;

private:
    T* m_Data = nullptr;
    bool m_InitFlag = false;
};
