// The application-level event keys of the bus (1000000 and up), above every GEID value.
#pragma once

#include "core/Format.h"

#include <string_view>
#include <utility>

namespace Vantrel {

// The bus casts a key to int and files listeners under that number alone, so values must stay
// distinct across all enums used as keys. For example, OnLanguageChange is stored under 1000006,
// and a constant of another enum with that value would share its listeners.
enum class EngineEventID : int {
    EngineEventIDMin = 1000000,
    OnApplicationFocusChange = 1000001,
    OnApplicationPauseChange = 1000002,
    OnAfterApplicationPauseChange = 1000003,
    OnAfterApplicationFocusChange = 1000004,
    OnApplicationQuit = 1000005,
    OnLanguageChange = 1000006,
    OnLanguageTableSwitchFinish = 1000007,
};

// Pairs are written by hand, so a new enumerator needs its own row here; the compiler does not
// notice a missing one.
template <> struct EnumNames<EngineEventID> {
    static constexpr std::pair<EngineEventID, std::string_view> entries[] = {
        {EngineEventID::EngineEventIDMin, "EngineEventIDMin"},
        {EngineEventID::OnApplicationFocusChange, "OnApplicationFocusChange"},
        {EngineEventID::OnApplicationPauseChange, "OnApplicationPauseChange"},
        {EngineEventID::OnAfterApplicationPauseChange, "OnAfterApplicationPauseChange"},
        {EngineEventID::OnAfterApplicationFocusChange, "OnAfterApplicationFocusChange"},
        {EngineEventID::OnApplicationQuit, "OnApplicationQuit"},
        {EngineEventID::OnLanguageChange, "OnLanguageChange"},
        {EngineEventID::OnLanguageTableSwitchFinish, "OnLanguageTableSwitchFinish"},
    };
};

} // namespace Vantrel
