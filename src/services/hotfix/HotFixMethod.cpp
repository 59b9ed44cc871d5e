/*
 * Passes the stored name to the object's own domain, which a moved-from handle lacks.
 */
#include "services/hotfix/HotFixMethod.h"

#include "services/hotfix/HotFixDomain.h"

namespace Vantrel {

std::optional<std::string> HotFixMethod::Invoke(const HotFixObject& instance) const {
    return instance.domain()->Invoke(instance, m_Name);
}

} // namespace Vantrel
