// Game: the root of the running program. Made by AppLoader on first use, it registers the framework's and
// the program's classes, runs the start-up sequence on the root scene "Process" and, every frame, has the
// registry run the update and late-update passes of the component systems.
#pragma once

#include "core/app/GameProgram.h"
#include "core/entity/Scene.h"
#include "core/singleton/MonoSingleton.h"
#include "core/task/VTask.h"
#include "engine/Ref.h"

#include <memory>

namespace Vantrel {

class Game : public MonoSingleton<Game> {
public:
    // The program the next Game starts; set before the first read of S().
    static void SetProgram(GameProgram program);

    // The root scene built by the start-up sequence; it lives for the run.
    std::shared_ptr<Scene> scene;

    // Makes ApplicationMgr, registers the classes and starts the sequence; returns at its first wait.
    void OnSingletonInit() override;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Builds the root scene and runs the sequence.
    void Init(std::shared_ptr<const GameProgram> program);
    // Runs the steps from `next` on: at a wait whose task is pending it returns, and the rest runs inside
    // the call that completes the task. After the last step it logs "All Module load finished." and enters
    // the game. Any exception (a failed wait among them) ends the sequence where it happened and is reported
    // as an unhandled error.
    static void RunSteps(Engine::Ref<Game> self, std::shared_ptr<const GameProgram> program,
                         std::shared_ptr<Scene> root, std::size_t next);

    bool m_Started = false;
    // The program this run started; null until then.
    std::shared_ptr<const GameProgram> m_Program;
    // The task the sequence waits for; held here, so a run that ends first leaves nothing behind.
    VTask<> m_Waiting;
    static inline std::shared_ptr<const GameProgram> s_Program;
};

} // namespace Vantrel
