/*
 * Dispose() and the destructor both lead to Dispose(bool), which does nothing once m_Disposed is
 * set.
 */
#include "core/entity/DisposableObject.h"

namespace Vantrel {

DisposableObject::~DisposableObject() {
    if (!m_Disposed) Dispose(false);
}

void DisposableObject::Dispose() {
    Dispose(true);
}

void DisposableObject::Dispose(bool disposing) {
    if (m_Disposed) return;
    if (disposing) DisposeGC();
    DisposeNGC();
    m_Disposed = true;
}

} // namespace Vantrel
