// PrepareModule: the module form of the start-up's runtime settings (frame rate, vertical sync, screen sleep,
// orientation, default tween ease) that opens the loading screen in the scene "Main".
#pragma once

#include "core/module/AbstractModule.h"

namespace Vantrel {

class PrepareModule : public AbstractModule {
public:
    int Priority() const override { return 3; }
    bool NeedUpdate() const override { return false; }
    ModuleState moduleState() const override { return m_State; }
    void setModuleState(ModuleState state) override { m_State = state; }

    // Linear default ease, 60 frames per second, no vertical sync, never sleep, portrait; state Inited.
    void OnInit() override;
    // Opens the loading screen when the active scene is "Main"; state Loaded.
    void OnLoad() override;
    void Update(float elapseSeconds, float realElapseSeconds) override {}
    void Shutdown() override {}

private:
    ModuleState m_State = ModuleState::Inited;
};

} // namespace Vantrel
