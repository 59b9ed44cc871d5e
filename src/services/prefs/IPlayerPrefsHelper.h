/*
 * Lets callers read and write typed preferences without knowing how each type is encoded in the
 * store; each getter takes the default for its key.
 */
#pragma once
// Typed values (bool, int, float, text) under text keys over the engine's preference store.
#include <string>
#include <string_view>

namespace Vantrel {

class IPlayerPrefsHelper {
public:
    // Virtual because PrefsRecord owns its helper through a pointer to this interface and deletes
    // it that way.
    virtual ~IPlayerPrefsHelper() = default;

    // PrefsRecord calls this once, before it hands the helper out.
    virtual void Init() = 0;
    virtual void Reset() = 0;
    virtual void Save() = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) = 0;
    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
};

} // namespace Vantrel
