// The contracts of composable actions: an action executed step by step until it reports it is done, a node
// that knows which of its children runs now, and an object that can be reset.
#pragma once

namespace Vantrel {

class IAction {
public:
    virtual ~IAction() = default;

    virtual bool Disposed() const = 0;
    // One step of `delta` seconds; true once the action has finished or was disposed.
    virtual bool Execute(float delta) = 0;
    virtual void Reset() = 0;
    virtual void Finish() = 0;
    virtual bool Finished() const = 0;
    virtual void Dispose() = 0;
};

class INode {
public:
    virtual ~INode() = default;
    // The action that runs now, looking into nested nodes; null when none is left.
    virtual IAction* CurrentExecutingNode() = 0;
};

class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void Reset() = 0;
};

} // namespace Vantrel
