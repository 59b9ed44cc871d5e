// ProgramHost<T>: the root singleton of a running program (the game's Game, the stage editor's EditorGame).
// Made on first use, it registers the framework's and the program's classes, runs the start-up sequence on
// the root scene "Process" and, every frame, has the registry run the update and late-update passes of the
// component systems.
#pragma once

#include "core/app/GameProgram.h"
#include "core/app/StartupRunner.h"
#include "core/entity/Scene.h"
#include "core/log/Log.h"
#include "core/singleton/MonoSingleton.h"
#include "core/system/AssemblySystem.h"

#include <memory>
#include <utility>

namespace Vantrel {

template <class T> class ProgramHost : public MonoSingleton<T> {
public:
    // The program the next host starts; set before the first read of S().
    static void SetProgram(GameProgram program) {
        s_Program = std::make_shared<const GameProgram>(std::move(program));
    }

    // The root scene built by the start-up sequence; it lives for the run.
    std::shared_ptr<Scene> scene;

    // Registers the classes and starts the sequence; returns at its first wait.
    void OnSingletonInit() override {
        // A read of S() while the head of the sequence runs finds this same component again: start once.
        if (m_Started) return;
        m_Started = true;
        m_Program = s_Program ? s_Program : std::make_shared<const GameProgram>();
        StartupRunner::Register(*m_Program);
        scene = StartupRunner::MakeRoot();
        // The end of the sequence enters the game through this host, so it is entered once per run.
        auto run = std::make_shared<GameProgram>(*m_Program);
        run->enterGame = [self = Engine::Ref<T>(static_cast<T*>(this))] {
            if (self) self->EnterGame();
        };
        m_Startup.Run(std::move(run), scene);
    }

    // Hands over to the game flow (the program's enterGame), once per run: the end of the start-up sequence
    // and the module loader both ask, whichever comes second is logged and does nothing.
    void EnterGame() {
        if (m_Entered) {
            Log::W("The game was already entered; not entered again");
            return;
        }
        m_Entered = true;
        if (m_Program && m_Program->enterGame) m_Program->enterGame();
    }

protected:
    void Update() override { AssemblySystem::S().Update(); }
    void LateUpdate() override { AssemblySystem::S().LateUpdate(); }
    // The run is over: the services' destroy systems let go of what they published, then the program of the
    // managers it keeps outside the scene.
    void OnDestroy() override {
        if (scene) scene->Dispose();
        scene.reset();
        if (m_Program && m_Program->shutdown) m_Program->shutdown();
        m_Program.reset();
    }

private:
    bool m_Started = false;
    bool m_Entered = false;
    // The program this run started; null until then.
    std::shared_ptr<const GameProgram> m_Program;
    StartupRunner m_Startup;
    static inline std::shared_ptr<const GameProgram> s_Program;
};

} // namespace Vantrel
