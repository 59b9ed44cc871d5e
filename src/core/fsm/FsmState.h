// FsmState<T>: one state of a machine owned by a T. A state class listed in a TypeList can be named by the
// forms of the machine that take a registry class. An override of OnInit calls this one first.
#pragma once

#include "core/fsm/IFsm.h"

namespace Vantrel {

template <class T> class Fsm;

template <class T> class FsmState {
public:
    virtual ~FsmState() = default;

    // Listed state classes can be handed out as states of this kind.
    template <class Self> static void Describe(TypeBuilder<Self>& type) { type.template As<FsmState<T>>(); }

    // Keeps the machine.
    virtual void OnInit(IFsm<T>& fsm) { m_Fsm = &fsm; }
    virtual void OnEnter(const FsmParams& param) {}
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {}
    virtual void OnLeave(bool isShutdown) {}
    virtual void OnDestroy() {}

    // Asks this state's machine to change to the state of that class.
    void ChangeState(const Type* stateType, const FsmParams& param = {}) {
        if (m_Fsm == nullptr) throw InvalidOperationException("FSM is invalid.");
        if (stateType == nullptr) throw ArgumentException("State type is invalid.");
        if (!stateType->Is<FsmState<T>>())
            throw ArgumentException(Format("State type '{0}' is invalid.", stateType->FullName()));
        m_Fsm->ChangeState(stateType, param);
    }
    template <class TState> void ChangeState(const FsmParams& param = {}) {
        if (m_Fsm == nullptr) throw InvalidOperationException("FSM is invalid.");
        m_Fsm->template ChangeState<TState>(param);
    }

protected:
    // Null until OnInit, and again once the machine is gone.
    IFsm<T>* m_Fsm = nullptr;

private:
    friend class Fsm<T>;
};

} // namespace Vantrel
