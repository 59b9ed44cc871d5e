// RefCounter: a reference count that calls OnZeroRef when a release takes it to 0 or below.
#pragma once

#include "services/resources/IRes.h"

namespace Vantrel {

class RefCounter : public virtual IRefCounter {
public:
    int refCount() const override { return m_RefCount; }
    void AddRef() override { ++m_RefCount; }
    void SubRef() override {
        --m_RefCount;
        if (m_RefCount <= 0) OnZeroRef();
    }

protected:
    virtual void OnZeroRef() {}

    int m_RefCount = 0;
};

} // namespace Vantrel
