// StartupRunner: runs a program's start-up on its root scene "Process": the framework's and the program's
// classes registered, then the service components added step by step with the waits between them, then the
// hand-over to the game flow. Shared by every root singleton that starts a program (the game's and the stage
// editor's).
#pragma once

#include "core/app/GameProgram.h"
#include "core/entity/Scene.h"
#include "core/task/VTask.h"

#include <cstddef>
#include <memory>

namespace Vantrel {

class StartupRunner {
public:
    // Makes ApplicationMgr, runs the program's boot and registers the framework's classes (the core's and
    // the application shell's) followed by the program's.
    static void Register(const GameProgram& program);
    // A new root scene "Process" (kind Process, zone 0, a new instance id, no parent).
    static std::shared_ptr<Scene> MakeRoot();

    // Runs the steps on `root` from the first: at a wait whose task is pending it returns, and the rest runs
    // inside the call that completes the task. After the last step it logs "All Module load finished." and
    // calls the program's enterGame. Any exception (a failed wait among them) ends the sequence where it
    // happened and is reported as an unhandled error. Once the runner is gone, a pending wait ends it.
    void Run(std::shared_ptr<const GameProgram> program, std::shared_ptr<Scene> root);

private:
    // The task the sequence waits for; held here, so a run that ends first leaves nothing behind.
    struct Waiting {
        VTask<> task;
    };

    static void RunSteps(std::weak_ptr<Waiting> waiting, std::shared_ptr<const GameProgram> program,
                         std::shared_ptr<Scene> root, std::size_t next);

    std::shared_ptr<Waiting> m_Waiting = std::make_shared<Waiting>();
};

} // namespace Vantrel
