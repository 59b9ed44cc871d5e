#include "core/app/Game.h"

#include "core/app/AppTypes.h"
#include "core/app/ApplicationMgr.h"
#include "core/id/IdGenerator.h"
#include "core/log/Log.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"

#include <exception>
#include <utility>

namespace Vantrel {

void Game::SetProgram(GameProgram program) {
    s_Program = std::make_shared<const GameProgram>(std::move(program));
}

void Game::OnSingletonInit() {
    // A read of S() while the head of the sequence runs finds this same component again: start once.
    if (m_Started) return;
    m_Started = true;
    // Focus, pause and quit become events from the very start, whoever needs the manager first.
    ApplicationMgr::S();
    std::shared_ptr<const GameProgram> program =
        s_Program ? s_Program : std::make_shared<const GameProgram>();
    if (program->boot) program->boot();
    TypeList module;
    RegisterCoreTypes(module);
    RegisterAppTypes(module);
    if (program->registerTypes) program->registerTypes(module);
    AssemblySystem::S().Add(module);
    Init(std::move(program));
}

void Game::Init(std::shared_ptr<const GameProgram> program) {
    m_Program = program;
    scene = Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0, SceneType::Process, "Process",
                          nullptr);
    RunSteps(Engine::Ref<Game>(this), std::move(program), scene, 0);
}

void Game::RunSteps(Engine::Ref<Game> self, std::shared_ptr<const GameProgram> program,
                    std::shared_ptr<Scene> root, std::size_t next) {
    try {
        for (; next < program->startup.size(); ++next) {
            const StartupStep& step = program->startup[next];
            if (!step.isWait()) {
                step.RunAdd(*root);
                continue;
            }
            VTask<> task = step.RunWait(*root);
            if (!task.IsCompleted()) {
                self->m_Waiting = task;
                task.OnCompleted([self, program, root, next] {
                    // The run ended while the sequence waited.
                    if (!self) return;
                    VTask<> done = std::exchange(self->m_Waiting, VTask<>());
                    try {
                        done.GetResult();
                    } catch (...) {
                        VTaskBase::ReportException(std::current_exception());
                        return;
                    }
                    RunSteps(self, program, root, next + 1);
                });
                return;
            }
            task.GetResult();
        }
        Log::I("All Module load finished.");
        if (program->enterGame) program->enterGame();
    } catch (...) {
        VTaskBase::ReportException(std::current_exception());
    }
}

void Game::Update() {
    AssemblySystem::S().Update();
}

void Game::LateUpdate() {
    AssemblySystem::S().LateUpdate();
}

void Game::OnDestroy() {
    // The run is over: the services' destroy systems let go of what they published.
    if (scene) scene->Dispose();
    scene.reset();
    if (m_Program && m_Program->shutdown) m_Program->shutdown();
    m_Program.reset();
}

} // namespace Vantrel
