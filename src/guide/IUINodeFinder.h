// IUINodeFinder: a runtime parameter that locates a UI node (a transform inside a panel).
#pragma once

namespace Engine {
class Transform;
}

class IUINodeFinder {
public:
    virtual ~IUINodeFinder() = default;

    // The node, or null. Callers pass false; the built-in finders ignore the flag.
    virtual Engine::Transform* FindNode(bool search) = 0;
};
