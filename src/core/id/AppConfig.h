// AppConfig: the application's fixed settings; IdGenerator reads its process number and start-up clock.
#pragma once

#include "core/id/TimeInfo.h"
#include "core/log/Log.h"
#include "core/singleton/Singleton.h"

#include <memory>
#include <string>

namespace Vantrel {

enum class ProjectMode { Game = 0, Editor = 1, Test = 2 };

template <> struct EnumNames<ProjectMode> {
    static constexpr std::pair<ProjectMode, std::string_view> entries[] = {
        {ProjectMode::Game, "Game"}, {ProjectMode::Editor, "Editor"}, {ProjectMode::Test, "Test"}};
};

// Holds plain settings with defaults. Members named after their types need the Vantrel:: prefix to
// reach the type.
class AppConfig : public Singleton<AppConfig> {
public:
    Vantrel::ProjectMode ProjectMode = Vantrel::ProjectMode::Game;
    Vantrel::LogLevel LogLevel = Vantrel::LogLevel::Max;
    std::string AppID;
    float GameSpeed = 1.0f;
    // IdGenerator dereferences this handle without a null check, so it must stay set.
    std::shared_ptr<Vantrel::TimeInfo> TimeInfo = Vantrel::TimeInfo::InstanceHandle();
    // GenerateId and GenerateInstanceId keep 18 bits of this, GenerateUnitId the low 8.
    int Process = 1;
};

} // namespace Vantrel
