// GuideModule: the module that gives the guide service the game's own triggers and commands. It needs no
// per-frame update.
#pragma once

#include "core/module/AbstractModule.h"

class GuideModule : public Vantrel::AbstractModule {
public:
    int Priority() const override { return 10; }
    bool NeedUpdate() const override { return false; }
    ModuleState moduleState() const override { return m_State; }
    void setModuleState(ModuleState state) override { m_State = state; }

    void OnInit() override { m_State = ModuleState::Inited; }
    // Registers SubTrigger, TipsTrigger, StageTrigger, CheckHPTrigger, then DialogueCommand,
    // CheckStateCommand and RemoveTipsCommand with the guide service; stays Inited (logged) without one.
    void OnLoad() override;
    void Update(float elapseSeconds, float realElapseSeconds) override {}
    void Shutdown() override {}

private:
    ModuleState m_State = ModuleState::Inited;
};
