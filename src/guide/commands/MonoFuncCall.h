// MonoFuncCall: the guide command and runtime parameter that calls a named method of a component on a node
// found inside a panel. Only the methods of MonoFuncAllowList can be called. As a finder it gives the node
// the method returns.
#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "guide/AbstractGuideCommand.h"
#include "guide/IRuntimeParam.h"
#include "guide/IUINodeFinder.h"
#include "guide/params/UINodeFinder.h"

#include <memory>
#include <string>
#include <vector>

class MonoFuncCall : public AbstractGuideCommand, public IUINodeFinder, public IRuntimeParam {
public:
    // "Panel:{0},UI:{1}" with the type name and the method name.
    std::string ToString() const;

    // Fewer than three values set nothing. Value 0: the finder (a UINodeFinder), 1: the component type
    // name, 2: the method name, 3 and on: the method's text arguments (a value that is no text gives "").
    void SetParam(const GuideParams& param) override;
    // Calls the method and ignores what it gives; the step is not finished by it.
    void OnStart() override;
    Engine::Transform* FindNode(bool search) override;

private:
    // The finder's node, its component and the listed method, called; null (logged when the type, the
    // component or the method is missing, or the call fails) or the node the method gives.
    Engine::Transform* Call();

    std::shared_ptr<UINodeFinder> m_Finder;
    std::string m_TypeName;
    std::string m_FuncName;
    std::vector<std::string> m_FuncParam;
    // The node found last; empty when none or gone.
    Engine::Ref<Engine::Transform> m_Result;
};
