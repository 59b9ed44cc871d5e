/*
 * Registers the classes, makes the root scene and walks the start-up steps, suspending at
 * unfinished waits and resuming from their completion callbacks. Register has to come before Run,
 * so that the types are known when steps add components. The runner owns the slot for the pending
 * task, and continuations reach it only weakly, which is how they notice that the run is over.
 */
#include "core/app/StartupRunner.h"

#include "core/app/AppTypes.h"
#include "core/app/ApplicationMgr.h"
#include "core/id/IdGenerator.h"
#include "core/log/Log.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"

#include <exception>
#include <utility>

namespace Vantrel {

void StartupRunner::Register(const GameProgram& program) {
    // Focus, pause and quit become events from the very start, whoever needs the manager first.
    ApplicationMgr::S();
    if (program.boot) program.boot();
    TypeList module;
    RegisterCoreTypes(module);
    RegisterAppTypes(module);
    if (program.registerTypes) program.registerTypes(module);
    AssemblySystem::S().Add(module);
}

std::shared_ptr<Scene> StartupRunner::MakeRoot() {
    return Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0, SceneType::Process, "Process",
                         nullptr);
}

void StartupRunner::Run(std::shared_ptr<const GameProgram> program, std::shared_ptr<Scene> root) {
    RunSteps(m_Waiting, std::move(program), std::move(root), 0);
}

void StartupRunner::RunSteps(std::weak_ptr<Waiting> waiting, std::shared_ptr<const GameProgram> program,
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
                // A step may itself have ended the run; then no continuation is attached.
                const std::shared_ptr<Waiting> slot = waiting.lock();
                if (!slot) return;
                // Stored before the continuation is attached, because the continuation takes the
                // task out of this slot.
                slot->task = task;
                // Capturing the slot strongly would keep it alive after the runner is gone and
                // defeat the check inside.
                task.OnCompleted([waiting, program, root, next] {
                    // The run ended while the sequence waited.
                    const std::shared_ptr<Waiting> slot = waiting.lock();
                    if (!slot) return;
                    // Empties the slot first, since the steps resumed below may store the next
                    // wait there.
                    VTask<> done = std::exchange(slot->task, VTask<>());
                    // Needs its own handler: the enclosing try has usually been left by the time
                    // this runs.
                    try {
                        done.GetResult();
                    } catch (...) {
                        VTaskBase::ReportException(std::current_exception());
                        return;
                    }
                    // A wait at index 2 resumes at index 3, so it is not started twice.
                    RunSteps(waiting, program, root, next + 1);
                });
                return;
            }
            // Already complete: this only rethrows a failure, and the loop goes on without
            // suspending.
            task.GetResult();
        }
        Log::I("All Module load finished.");
        if (program->enterGame) program->enterGame();
    } catch (...) {
        VTaskBase::ReportException(std::current_exception());
    }
}

} // namespace Vantrel
