// DisposableObject: the base of objects with an explicit disposal and two hooks that run once.
#pragma once

namespace Vantrel {

class DisposableObject {
public:
    DisposableObject() = default;
    DisposableObject(const DisposableObject&) = delete;
    DisposableObject& operator=(const DisposableObject&) = delete;
    // An object freed without Dispose() runs the non-managed hook as it goes (this class's own, since the
    // derived parts are already gone).
    virtual ~DisposableObject();

    // When not yet disposed: DisposeGC(), DisposeNGC(), then marks the object disposed.
    virtual void Dispose();
    // As Dispose(), running DisposeGC() only when `disposing`.
    void Dispose(bool disposing);

    virtual void DisposeGC() {}
    virtual void DisposeNGC() {}

protected:
    bool m_Disposed = false;
};

} // namespace Vantrel
