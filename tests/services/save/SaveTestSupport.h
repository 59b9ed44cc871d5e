/*
 * Supplies the save tests with sample data, file helpers and a way to read console output.
 * SampleSave counts its callbacks and can be told to throw from them, so a test can follow or
 * break a load. LogCapture replaces the console sink for its lifetime and puts the previous one
 * back, so nested captures must end in reverse order. The file helpers work on raw bytes, which
 * lets tests compare encrypted files exactly.
 */
#pragma once
// A small saved class and log capture shared by the save tests.
#include "engine/Console.h"
#include "services/save/BaseData.h"
#include "services/save/SaveSetting.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace SaveTest {

class SampleSave : public Vantrel::BaseData {
public:
    int Coins = 0;
    // Not empty by default, so a test can tell whether loading appends to a container or replaces
    // its contents.
    std::vector<int> Seeded{7};
    std::map<int, std::string> Names;
    std::string Label;
    int Derived() const { return Coins * 2; }

    // Neither counter is visited by Fields, so they stay out of the save file and start at zero in
    // each object.
    int inits = 0;
    int loadFinishes = 0;
    // Static because the code under test constructs the object itself; a test that sets a flag
    // must reset it, or later tests throw as well.
    static inline bool throwInInit = false;
    static inline bool throwInLoadFinish = false;

    // The visitor decides whether members are written or filled, and the order of the calls is the
    // order in the file. Derived() returns a temporary value, which can be written but not filled,
    // hence WriteOnly.
    template <class V> void Fields(V& v) {
        v("Coins", Coins);
        v("Seeded", Seeded);
        v("Names", Names);
        v("Label", Label);
        v.WriteOnly("Derived", Derived());
    }

    // The throw comes last, so a failed call still leaves the counter raised, Coins at 100 and the
    // object marked dirty.
    void InitWithEmptyData() override {
        ++inits;
        Coins = 100;
        SetDirty();
        if (throwInInit) throw std::runtime_error("init failed");
    }
    void OnDataLoadFinish() override {
        ++loadFinishes;
        if (throwInLoadFinish) throw std::runtime_error("load finish failed");
    }
};

// A second saved class, listed after SampleSave.
class OtherSave : public Vantrel::BaseData {
public:
    std::string Note = "fresh";
    int inits = 0;

    template <class V> void Fields(V& v) { v("Note", Note); }
    void InitWithEmptyData() override { ++inits; }
};

struct LogLine {
    Engine::ConsoleLevel level;
    std::string text;
};

// Collects console lines while alive.
class LogCapture {
public:
    // The sink holds `this`, which is why copying is deleted. The text is copied because a
    // string_view need not outlive the call.
    LogCapture() {
        m_Previous = Engine::SetConsoleSink([this](Engine::ConsoleLevel level, std::string_view text) {
            std::lock_guard lock(m_Mutex);
            m_Lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { Engine::SetConsoleSink(std::move(m_Previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Returns a copy made under the lock, so callers can walk the lines while others are still
    // being added.
    std::vector<LogLine> Lines() const {
        std::lock_guard lock(m_Mutex);
        return m_Lines;
    }
    bool Has(Engine::ConsoleLevel level, std::string_view part) const {
        for (const LogLine& line : Lines())
            if (line.level == level && line.text.find(part) != std::string::npos) return true;
        return false;
    }

private:
    Engine::ConsoleSink m_Previous;
    mutable std::mutex m_Mutex;
    std::vector<LogLine> m_Lines;
};

inline std::string ShippedSettingsFile() {
    return std::string(QUORVANE_SOURCE_DIR) + "/content/settings/SaveSettings.json";
}

// A file that can't be opened gives an empty string, the same as an empty file; tests that care
// must check existence separately.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// Replaces existing contents; the folder must exist already, since a stream doesn't create one.
inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Files in `folder` whose names start with `prefix`.
inline std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& folder,
                                                            const std::string& prefix) {
    // The order follows the directory and is unspecified. A missing folder makes the iterator
    // throw.
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    return found;
}

} // namespace SaveTest
