// GuideComponent: the guide service on the root scene. Waking up it fills the registries of guide commands,
// triggers and runtime parameters; StartGuideTrack then queues every unfinished guide of the guide table and
// runs the head of the queue, keeping the player's progress in two preferences per guide.
#pragma once

#include "core/entity/Entity.h"
#include "core/system/ObjectSystem.h"
#include "guide/Guide.h"
#include "guide/GuideFactories.h"

#include <list>
#include <memory>
#include <string>

class GuideComponent : public Vantrel::Entity {
public:
    static inline GuideComponent* S = nullptr;

    // The queue; its head is the guide being run.
    std::list<std::unique_ptr<Guide>> trackingGuideList;

    // Registers the built-in commands, then the triggers, then the runtime parameters.
    void Init();
    // Queues the unfinished guides and starts the head; once per run (the queue is not cleared first).
    void StartGuideTrack();
    void RegisterGuide();
    // Ends the head guide (its finished key saved) and starts the next; "All_Guide_Finish" when none is left.
    void FinishGuide();
    // Takes every queued guide of the id out and marks the guide finished. Jumping the running guide ends its
    // step and starts the next guide.
    void JumpGuide(int guideID);
    // Finishes the running step without reporting it and lets go of every guide (the service going away).
    void Shutdown();

    template <class T> void RegisterGuideCommand() { GuideCommandFactory::S().Register<T>(); }
    template <class T> void RegisterGuideTrigger() { GuideTriggerFactory::S().Register<T>(); }
    template <class T> void RegisterRuntimeParam() { RuntimeParamFactory::S().Register<T>(); }

    // Progress in the preferences.
    static bool IsGuideFinish(int guideID);
    static void SaveFinishGuideID(int guideID);
    // The stored key step when above 0, else the guide's first step id - 1, else (no step rows) -1.
    static int GetGuideLastStep(int guideID);
    // Stores the last key step at or before the finished step, when that is beyond the stored one.
    static void SaveStep(const GuideStep& step);
    // "guide_{0}" and "guidekey_{0}" with the guide id.
    static std::string GetGuideKey(int guideID);
    static std::string GetLastKeyStepKey(int guideID);

private:
    // Starts the head; a guide with no step left is logged and leaves the queue. False when none started.
    bool StartHead();
    // Moves a guide out of the queue; it is kept until the service goes, so a call still running on it (a
    // command that finished its step) can return.
    void Retire(std::list<std::unique_ptr<Guide>>::iterator guide);
    void AllGuideFinish();

    std::list<std::unique_ptr<Guide>> m_RetiredGuides;
};

class GuideAwakeSystem : public Vantrel::AwakeSystem<GuideComponent> {
public:
    void Awake(GuideComponent& self) override;
};

class GuideDestroySystem : public Vantrel::DestroySystem<GuideComponent> {
public:
    void Destroy(GuideComponent& self) override;
};
