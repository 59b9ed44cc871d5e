// Fsm<T>: a finite-state machine owned by a T: its states (one per class), named data, the current state and
// the time spent in it. Made filled by Create; destroyed (emptied) by Shutdown.
#pragma once

#include "core/collections/OrderedMap.h"
#include "core/fsm/FsmBase.h"
#include "core/fsm/FsmState.h"
#include "core/fsm/TypeNamePair.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Vantrel {

template <class T> class Fsm : public FsmBase, public IFsm<T> {
public:
    using StatePtr = std::shared_ptr<FsmState<T>>;

    Fsm() = default;
    Fsm(const Fsm&) = delete;
    Fsm& operator=(const Fsm&) = delete;
    // States that outlive the machine forget it.
    ~Fsm() override { DetachStates(); }

    // A new machine holding the states in order, each told of it through OnInit. Throws ArgumentException
    // "FSM owner is invalid." for a null owner, "FSM states is invalid." for no states or a null one, and
    // InvalidOperationException "FSM '<key>' state '<class>' is already exist." for a second state of a
    // class.
    static std::shared_ptr<Fsm<T>> Create(std::string name, T* owner, const std::vector<StatePtr>& states) {
        if (owner == nullptr) throw ArgumentException("FSM owner is invalid.");
        if (states.empty()) throw ArgumentException("FSM states is invalid.");
        auto fsm = std::make_shared<Fsm<T>>();
        fsm->m_Name = std::move(name);
        fsm->m_Owner = owner;
        fsm->m_IsDestroyed = false;
        for (const StatePtr& state : states) {
            if (!state) throw ArgumentException("FSM states is invalid.");
            const std::type_info& stateType = typeid(*state);
            if (fsm->m_States.contains(std::type_index(stateType)))
                throw InvalidOperationException(Format("FSM '{0}' state '{1}' is already exist.",
                                                       fsm->FullName(), FullTypeName(stateType)));
            fsm->m_States.emplace(std::type_index(stateType), state);
            state->OnInit(*fsm);
        }
        return fsm;
    }

    using IFsm<T>::Start;
    using IFsm<T>::HasState;
    using IFsm<T>::GetState;
    using IFsm<T>::ChangeState;
    using IFsm<T>::GetData;
    using IFsm<T>::SetData;

    const std::string& Name() const override { return m_Name; }
    std::string FullName() const override { return TypeNamePair(typeid(T), m_Name).ToString(); }
    const std::type_info& OwnerType() const override { return typeid(T); }
    T* Owner() const override { return m_Owner; }
    int FsmStateCount() const override { return static_cast<int>(m_States.size()); }
    bool IsRunning() const override { return m_CurrentState != nullptr; }
    bool IsDestroyed() const override { return m_IsDestroyed; }
    FsmState<T>* CurrentState() const override { return m_CurrentState.get(); }
    std::string CurrentStateName() const override {
        return m_CurrentState ? FullTypeName(typeid(*m_CurrentState)) : std::string();
    }
    float CurrentStateTime() const override { return m_CurrentStateTime; }

    // Enters the first state. Throws InvalidOperationException "FSM is running, can not start again." and
    // "FSM '<key>' can not start state '<class>' which is not exist.", and the state class checks.
    void Start(const Type* stateType, const FsmParams& param = {}) override {
        if (IsRunning()) throw InvalidOperationException("FSM is running, can not start again.");
        CheckStateType(stateType);
        StartState(stateType->Id(), stateType->FullName(), param);
    }

    bool HasState(const Type* stateType) const override {
        CheckStateType(stateType);
        return FindState(stateType->Id()) != nullptr;
    }

    FsmState<T>* GetState(const Type* stateType) const override {
        CheckStateType(stateType);
        return FindState(stateType->Id());
    }

    std::vector<FsmState<T>*> GetAllStates() const override {
        std::vector<FsmState<T>*> results;
        for (const auto& [type, state] : m_States)
            results.push_back(state.get());
        return results;
    }

    void GetAllStates(std::vector<FsmState<T>*>* results) const override {
        if (results == nullptr) throw ArgumentException("Results is invalid.");
        *results = GetAllStates();
    }

    // Leaves the current state and enters the one of that class. Throws InvalidOperationException "Current
    // state is invalid." when not running and "FSM '<key>' can not change state to '<class>' which is not
    // exist.", and the state class checks.
    void ChangeState(const Type* stateType, const FsmParams& param = {}) override {
        if (!IsRunning()) throw InvalidOperationException("Current state is invalid.");
        CheckStateType(stateType);
        ChangeStateTo(stateType->Id(), stateType->FullName(), param);
    }

    bool HasData(std::string_view name) const override {
        CheckDataName(name);
        return m_Datas.contains(name);
    }

    Variable* GetData(std::string_view name) const override {
        CheckDataName(name);
        const auto found = m_Datas.find(name);
        return found == m_Datas.end() ? nullptr : found->second.get();
    }

    void SetData(std::string_view name, std::shared_ptr<Variable> data) override {
        CheckDataName(name);
        m_Datas.insert_or_assign(std::string(name), std::move(data));
    }

    bool RemoveData(std::string_view name) override {
        CheckDataName(name);
        const auto found = m_Datas.find(name);
        if (found == m_Datas.end()) return false;
        m_Datas.erase(found);
        return true;
    }

    // Adds the elapsed time to the current state's time and updates that state.
    void Update(float elapseSeconds, float realElapseSeconds) override {
        const StatePtr current = m_CurrentState;
        if (!current) return;
        m_CurrentStateTime += elapseSeconds;
        current->OnUpdate(elapseSeconds, realElapseSeconds);
    }

    // Leaves the current state (OnLeave(true)), destroys every state, then empties the machine.
    void Shutdown() override {
        if (const StatePtr current = m_CurrentState) current->OnLeave(true);
        std::vector<StatePtr> states;
        for (const auto& [type, state] : m_States)
            states.push_back(state);
        for (const StatePtr& state : states)
            state->OnDestroy();
        DetachStates();
        m_Name.clear();
        m_Owner = nullptr;
        m_CurrentState.reset();
        m_States.clear();
        m_Datas.clear();
        m_CurrentStateTime = 0.0f;
        m_IsDestroyed = true;
    }

protected:
    FsmState<T>* FindState(std::type_index stateType) const override {
        const auto found = m_States.find(stateType);
        return found == m_States.end() ? nullptr : found->second.get();
    }

    void StartState(std::type_index stateType, const std::string& stateName,
                    const FsmParams& param) override {
        if (IsRunning()) throw InvalidOperationException("FSM is running, can not start again.");
        const StatePtr state = Held(stateType);
        if (!state)
            throw InvalidOperationException(
                Format("FSM '{0}' can not start state '{1}' which is not exist.", FullName(), stateName));
        m_CurrentStateTime = 0.0f;
        m_CurrentState = state;
        state->OnEnter(param);
    }

    void ChangeStateTo(std::type_index stateType, const std::string& stateName,
                       const FsmParams& param) override {
        const StatePtr current = m_CurrentState;
        if (!current) throw InvalidOperationException("Current state is invalid.");
        const StatePtr state = Held(stateType);
        if (!state)
            throw InvalidOperationException(
                Format("FSM '{0}' can not change state to '{1}' which is not exist.", FullName(), stateName));
        current->OnLeave(false);
        m_CurrentStateTime = 0.0f;
        m_CurrentState = state;
        state->OnEnter(param);
    }

private:
    // Throws ArgumentException "State type is invalid." for none and "State type '<class>' is invalid." for a
    // class that is not a state of this machine's kind.
    static void CheckStateType(const Type* stateType) {
        if (stateType == nullptr) throw ArgumentException("State type is invalid.");
        if (!stateType->Is<FsmState<T>>())
            throw ArgumentException(Format("State type '{0}' is invalid.", stateType->FullName()));
    }

    static void CheckDataName(std::string_view name) {
        if (name.empty()) throw ArgumentException("Data name is invalid.");
    }

    StatePtr Held(std::type_index stateType) const {
        const auto found = m_States.find(stateType);
        return found == m_States.end() ? nullptr : found->second;
    }

    void DetachStates() {
        for (const auto& [type, state] : m_States)
            if (state->m_Fsm == this) state->m_Fsm = nullptr;
    }

    T* m_Owner = nullptr;
    OrderedMap<std::type_index, StatePtr> m_States;
    std::map<std::string, std::shared_ptr<Variable>, std::less<>> m_Datas;
    StatePtr m_CurrentState;
    float m_CurrentStateTime = 0.0f;
    bool m_IsDestroyed = true;
};

} // namespace Vantrel
