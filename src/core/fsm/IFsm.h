// IFsm<T>: a state machine whose owner is a T, as its states see it. The generic forms address a state class
// directly and skip the checks the forms taking a registry class make.
#pragma once

#include "core/Format.h"
#include "core/fsm/FsmParams.h"
#include "core/fsm/Variable.h"
#include "core/system/Type.h"
#include "core/system/TypeName.h"
#include "core/utility/Exceptions.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Vantrel {

template <class T> class FsmState;

template <class T> class IFsm {
public:
    virtual ~IFsm() = default;

    virtual const std::string& Name() const = 0;
    virtual std::string FullName() const = 0;
    virtual T* Owner() const = 0;
    virtual int FsmStateCount() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsDestroyed() const = 0;
    virtual FsmState<T>* CurrentState() const = 0;
    virtual float CurrentStateTime() const = 0;

    virtual void Start(const Type* stateType, const FsmParams& param = {}) = 0;
    virtual bool HasState(const Type* stateType) const = 0;
    virtual FsmState<T>* GetState(const Type* stateType) const = 0;
    virtual std::vector<FsmState<T>*> GetAllStates() const = 0;
    virtual void GetAllStates(std::vector<FsmState<T>*>* results) const = 0;
    virtual void ChangeState(const Type* stateType, const FsmParams& param = {}) = 0;

    virtual bool HasData(std::string_view name) const = 0;
    virtual Variable* GetData(std::string_view name) const = 0;
    // Adds the value under the name or replaces the one there.
    virtual void SetData(std::string_view name, std::shared_ptr<Variable> data) = 0;
    virtual bool RemoveData(std::string_view name) = 0;

    template <class TState> void Start(const FsmParams& param = {}) {
        StartState(typeid(TState), FullTypeName<TState>(), param);
    }
    template <class TState> bool HasState() const { return FindState(typeid(TState)) != nullptr; }
    template <class TState> TState* GetState() const {
        return dynamic_cast<TState*>(FindState(typeid(TState)));
    }
    template <class TState> void ChangeState(const FsmParams& param = {}) {
        ChangeStateTo(typeid(TState), FullTypeName<TState>(), param);
    }

    // The value as a TData; null when there is none. A value of another kind throws
    // InvalidOperationException.
    template <class TData> TData* GetData(std::string_view name) const {
        Variable* data = GetData(name);
        if (data == nullptr) return nullptr;
        auto* typed = dynamic_cast<TData*>(data);
        if (typed == nullptr)
            throw InvalidOperationException(
                Format("FSM data '{0}' is not of type '{1}'.", name, FullTypeName<TData>()));
        return typed;
    }
    template <class TData> void SetData(std::string_view name, std::shared_ptr<TData> data) {
        SetData(name, std::shared_ptr<Variable>(std::move(data)));
    }

protected:
    virtual FsmState<T>* FindState(std::type_index stateType) const = 0;
    virtual void StartState(std::type_index stateType, const std::string& stateName,
                            const FsmParams& param) = 0;
    virtual void ChangeStateTo(std::type_index stateType, const std::string& stateName,
                               const FsmParams& param) = 0;
};

} // namespace Vantrel
