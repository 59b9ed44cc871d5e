// IFsmManager: the registry of state machines, keyed by owner class and name. Operations given a null owner
// class throw ArgumentException "Owner type is invalid.".
#pragma once

#include "core/fsm/Fsm.h"
#include "core/fsm/FsmBase.h"
#include "core/fsm/TypeNamePair.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Vantrel {

class IFsmManager {
public:
    virtual ~IFsmManager() = default;

    virtual int Count() const = 0;
    virtual bool HasFsm(const std::type_info* ownerType) const = 0;
    virtual bool HasFsm(const std::type_info* ownerType, std::string_view name) const = 0;
    virtual FsmBase* GetFsm(const std::type_info* ownerType) const = 0;
    virtual FsmBase* GetFsm(const std::type_info* ownerType, std::string_view name) const = 0;
    virtual std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const = 0;
    virtual void GetAllFsms(std::vector<std::shared_ptr<FsmBase>>* results) const = 0;
    // Shuts the machine down and forgets it; false when there is none.
    virtual bool DestroyFsm(const std::type_info* ownerType) = 0;
    virtual bool DestroyFsm(const std::type_info* ownerType, std::string_view name) = 0;
    virtual bool DestroyFsm(const FsmBase* fsm) = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;

    // A new machine registered under its owner class and name. A key already in use throws
    // InvalidOperationException "FSM '<key>' is already exist." before anything is made.
    template <class T> IFsm<T>* CreateFsm(T* owner, const std::vector<std::shared_ptr<FsmState<T>>>& states) {
        return CreateFsm<T>(std::string(), owner, states);
    }
    template <class T>
    IFsm<T>* CreateFsm(std::string name, T* owner, const std::vector<std::shared_ptr<FsmState<T>>>& states) {
        const TypeNamePair key(typeid(T), name);
        if (Find(key) != nullptr)
            throw InvalidOperationException(Format("FSM '{0}' is already exist.", key.ToString()));
        std::shared_ptr<Fsm<T>> fsm = Fsm<T>::Create(std::move(name), owner, states);
        Register(key, fsm);
        return fsm.get();
    }

    template <class T> bool HasFsm(std::string_view name = {}) const {
        return Find(TypeNamePair(typeid(T), std::string(name))) != nullptr;
    }
    template <class T> IFsm<T>* GetFsm(std::string_view name = {}) const {
        return dynamic_cast<IFsm<T>*>(Find(TypeNamePair(typeid(T), std::string(name))));
    }
    template <class T> bool DestroyFsm(std::string_view name = {}) {
        return Destroy(TypeNamePair(typeid(T), std::string(name)));
    }
    // Throws ArgumentException "FSM is invalid." for a null machine.
    template <class T> bool DestroyFsm(IFsm<T>* fsm) {
        if (fsm == nullptr) throw ArgumentException("FSM is invalid.");
        return Destroy(TypeNamePair(typeid(T), fsm->Name()));
    }

protected:
    virtual FsmBase* Find(const TypeNamePair& key) const = 0;
    virtual void Register(const TypeNamePair& key, std::shared_ptr<FsmBase> fsm) = 0;
    virtual bool Destroy(const TypeNamePair& key) = 0;
};

} // namespace Vantrel
