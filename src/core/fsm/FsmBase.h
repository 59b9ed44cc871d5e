// FsmBase: what every state machine offers without knowing its owner's class.
#pragma once

#include <string>
#include <typeinfo>

namespace Vantrel {

class FsmBase {
public:
    virtual ~FsmBase() = default;

    virtual const std::string& Name() const { return m_Name; }
    // The text of the machine's key: owner class and name.
    virtual std::string FullName() const = 0;
    virtual const std::type_info& OwnerType() const = 0;
    virtual int FsmStateCount() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsDestroyed() const = 0;
    // The full class name of the current state; empty when not running.
    virtual std::string CurrentStateName() const = 0;
    virtual float CurrentStateTime() const = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;

protected:
    // Never null: empty when unset.
    std::string m_Name;
};

} // namespace Vantrel
