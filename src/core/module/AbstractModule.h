// AbstractModule: one prioritised part of the application that ModuleMgr initialises, loads one frame at a
// time and, when it asks for it, updates every frame.
#pragma once

namespace Vantrel {

class AbstractModule {
public:
    enum class ModuleState { Inited = 0, Loading = 1, Loaded = 2 };

    virtual ~AbstractModule() = default;

    // Lower priorities load first.
    virtual int Priority() const = 0;
    virtual bool NeedUpdate() const = 0;
    virtual ModuleState moduleState() const = 0;
    virtual void setModuleState(ModuleState state) = 0;
    virtual void OnInit() = 0;
    // Called every frame while the state is Inited; the module reports Loaded when it is done.
    virtual void OnLoad() = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;
};

} // namespace Vantrel
