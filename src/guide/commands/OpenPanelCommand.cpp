/*
 * Turns a pair of texts into a panel id and opens that panel when the step starts. SetParam does
 * the parsing and logs failures; OnStart only looks at the resulting number. The step finishes
 * whether or not there was an id to open.
 */
#include "guide/commands/OpenPanelCommand.h"

#include "core/log/Log.h"
#include "core/system/TypeName.h"
#include "core/utility/UtilityTypeCast.h"
#include "services/ui/UIMgr.h"

#include <exception>

using Vantrel::UIID;

void OpenPanelCommand::SetParam(const GuideParams& param) {
    const std::string* typeName = ParamText(param, 0);
    const std::string* enumName = ParamText(param, 1);
    if (typeName == nullptr || enumName == nullptr) {
        Vantrel::Log::E("OpenPanelCommand needs the enumeration's name and a member name.");
        return;
    }
    m_TypeName = *typeName;
    m_EnumName = *enumName;
    // Only the panel ids: the cells name no other type.
    if (m_TypeName != Vantrel::FullTypeName<UIID>()) {
        Vantrel::Log::E("OpenPanelCommand: the type " + m_TypeName + " is not " +
                        Vantrel::FullTypeName<UIID>());
        return;
    }
    try {
        // When parsing throws, the assignment does not take place and m_UIID keeps its former
        // value, -1 if nothing was parsed before.
        m_UIID = static_cast<int>(Vantrel::Utility::TypeCast::ParseEnum<UIID>(m_EnumName));
    } catch (const std::exception& failure) {
        Vantrel::Log::E(failure);
    }
}

void OpenPanelCommand::OnStart() {
    // -1 means no id; FinishStep stays outside the test so that a bad cell does not hold up the
    // step.
    if (m_UIID != -1) Vantrel::UIMgr::S().OpenPanel(static_cast<UIID>(m_UIID));
    FinishStep();
}
