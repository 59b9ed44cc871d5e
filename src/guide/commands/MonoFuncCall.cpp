/*
 * Resolves a node through the finder, checks the type and method names against the allow list and
 * calls the method with the stored texts. OnStart and FindNode share this one path, Call; only
 * FindNode keeps the node that comes back. SetParam has to supply a finder first, since without
 * one Call gives null at once.
 */
#include "guide/commands/MonoFuncCall.h"
#include "guide/IRuntimeParam.h"

#include "core/Format.h"
#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "guide/commands/MonoFuncAllowList.h"

#include <exception>

std::string MonoFuncCall::ToString() const {
    return Vantrel::Format("Panel:{0},UI:{1}", m_TypeName, m_FuncName);
}

void MonoFuncCall::SetParam(const GuideParams& param) {
    // A short list returns before anything is written, so values from an earlier call stay in
    // force.
    if (param.size() < 3) return;
    m_Finder = ParamObject<UINodeFinder>(param, 0);
    const std::string* typeName = ParamText(param, 1);
    m_TypeName = typeName ? *typeName : std::string();
    const std::string* funcName = ParamText(param, 2);
    m_FuncName = funcName ? *funcName : std::string();
    m_FuncParam.clear();
    for (std::size_t i = 3; i < param.size(); ++i) {
        const std::string* text = ParamText(param, i);
        // A value that is no text still takes its place, so positions hold: value 4 is
        // m_FuncParam[1] whatever value 3 was.
        m_FuncParam.push_back(text ? *text : std::string());
    }
}

void MonoFuncCall::OnStart() {
    Call();
}

Engine::Transform* MonoFuncCall::FindNode(bool search) {
    m_Result = Call();
    return m_Result.get();
}

Engine::Transform* MonoFuncCall::Call() {
    if (!m_Finder) return nullptr;
    Engine::Transform* node =
        UINodeFinder::FindTransformInPanel(m_Finder->targetPanel(), m_Finder->targetUINode());
    // Stored before the null test, so a failed search also replaces the finder's earlier result.
    m_Finder->setResult(node);
    if (node == nullptr) return nullptr;
    const MonoFuncAllowList::Entry* type = MonoFuncAllowList::S().FindType(m_TypeName);
    if (type == nullptr) {
        Vantrel::Log::E("Not Find Type Class:" + m_TypeName);
        return nullptr;
    }
    // The lookup and the method come from the same entry, which is what makes the cast to T inside
    // the listed method valid.
    Engine::Component* component = type->getComponent(*node->gameObject());
    if (component == nullptr) {
        Vantrel::Log::E("Not Find Componment:" + m_TypeName);
        return nullptr;
    }
    const auto method = type->methods.find(m_FuncName);
    if (method == type->methods.end()) {
        Vantrel::Log::E("Not Find Method Info:" + m_FuncName);
        return nullptr;
    }
    try {
        // A std::exception from the method ends here as a log line and null, so it does not reach
        // the code that runs the step.
        return method->second(*component, m_FuncParam);
    } catch (const std::exception& failure) {
        Vantrel::Log::E(failure);
        return nullptr;
    }
}
