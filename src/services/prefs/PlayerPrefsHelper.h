#pragma once
// The typed preference layer over the running App's store. Encodings (kept for stores of earlier runs):
// a bool is the float 1.0 or 0.0, an int is its decimal text in the text slot, floats and texts as they are.
#include "services/prefs/IPlayerPrefsHelper.h"

namespace Vantrel {

class PlayerPrefsHelper : public IPlayerPrefsHelper {
public:
    // The engine's store writes itself; these three do nothing.
    void Init() override {}
    void Reset() override {}
    void Save() override {}

    // True when the stored float is exactly 1.0, or when `defaultValue` is true.
    bool GetBool(std::string_view key, bool defaultValue) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    // The stored text as a 32-bit decimal number; `defaultValue` when it is missing or does not parse.
    int GetInt(std::string_view key, int defaultValue) override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetBool(std::string_view key, bool value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetInt(std::string_view key, int value) override;
};

} // namespace Vantrel
