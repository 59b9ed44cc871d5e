// The registries of guide commands, guide triggers and runtime parameters, filled by GuideComponent.
#pragma once

#include "core/singleton/Singleton.h"
#include "guide/AbstractGuideCommand.h"
#include "guide/GuideFactory.h"
#include "guide/IGuideTrigger.h"
#include "guide/IRuntimeParam.h"

// The command registry. The singleton base is instantiated for this class alone, so its names are
// kept apart from those of triggers and runtime parameters.
class GuideCommandFactory : public Vantrel::Singleton<GuideCommandFactory>,
                            public GuideFactory<AbstractGuideCommand> {
public:
    using GuideFactory<AbstractGuideCommand>::Create;

private:
    // Lets the singleton base reach the private constructor, which keeps other code from making a
    // second registry.
    friend class Vantrel::Singleton<GuideCommandFactory>;
    GuideCommandFactory() = default;
};

// The trigger registry; the static_assert in Register stops a class that does not derive from
// IGuideTrigger at compile time.
class GuideTriggerFactory : public Vantrel::Singleton<GuideTriggerFactory>,
                            public GuideFactory<IGuideTrigger> {
public:
    using GuideFactory<IGuideTrigger>::Create;

private:
    friend class Vantrel::Singleton<GuideTriggerFactory>;
    GuideTriggerFactory() = default;
};

// The runtime parameter registry, whose Create hands out objects as IRuntimeParam.
class RuntimeParamFactory : public Vantrel::Singleton<RuntimeParamFactory>,
                            public GuideFactory<IRuntimeParam> {
public:
    using GuideFactory<IRuntimeParam>::Create;

private:
    friend class Vantrel::Singleton<RuntimeParamFactory>;
    RuntimeParamFactory() = default;
};
