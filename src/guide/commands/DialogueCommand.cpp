/*
 * Keeps the mask panel open until either stage-start event arrives, then finishes the step. Listen
 * pairs the two registrations with their removal, and the destructor uses it too, so the event bus
 * keeps no handler of a destroyed command.
 */
#include "guide/commands/DialogueCommand.h"

#include "core/event/GEID.h"
#include "core/log/Log.h"
#include "services/ui/UIMgr.h"

using Vantrel::GEID;

DialogueCommand::~DialogueCommand() {
    Listen(false);
}

void DialogueCommand::SetParam(const GuideParams& param) {
    if (param.size() < 3) {
        Vantrel::Log::E("DialogueCommand needs a stage id, a stage type and a delay.");
        return;
    }
    stageID = ParamInt(param, 0, stageID);
    const std::string* type = ParamText(param, 1);
    stageType = type ? *type : std::string();
    delayTime = ParamFloat(param, 2, delayTime);
    // The fourth value is optional: three values give parStage 0, even if an earlier call had set
    // it.
    parStage = param.size() > 3 ? ParamInt(param, 3, 0) : 0;
}

void DialogueCommand::OnStart() {
    // Listening begins before the panel opens, so a stage start raised during the opening is still
    // heard.
    Listen(true);
    Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::MaskPanel);
}

void DialogueCommand::OnFinish(bool forceClean) {
    Listen(false);
    Vantrel::UIMgr::S().ClosePanel(Vantrel::UIID::MaskPanel);
}

void DialogueCommand::Listen(bool on) {
    // Makes repeated calls harmless: OnFinish followed by the destructor unregisters once, and a
    // second start does not register twice.
    if (on == m_Listening) return;
    m_Listening = on;
    Vantrel::EventSystem& bus = Vantrel::EventSystem::S();
    if (on) {
        bus.Register(GEID::GameStartWithGuide, this, &DialogueCommand::OnGameStart);
        bus.Register(GEID::GameStart, this, &DialogueCommand::OnGameStart);
    } else {
        bus.UnRegister(GEID::GameStartWithGuide, this, &DialogueCommand::OnGameStart);
        bus.UnRegister(GEID::GameStart, this, &DialogueCommand::OnGameStart);
    }
}

void DialogueCommand::OnGameStart(int, const Vantrel::EventParams&) {
    if (m_IsRunning) FinishStep();
}
