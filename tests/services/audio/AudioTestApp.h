#pragma once
// A headless App on the manual clock with the resource service on a root scene and a built-in resources
// folder the test fills, for the audio and effect managers.
#include "core/entity/Scene.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace AudioTest {

// A mono 8-bit WAV of that many seconds of silence at 8000 Hz.
std::vector<unsigned char> SilentWav(double seconds);

class AudioTestApp {
public:
    // A fresh package with an empty resources folder the test fills.
    AudioTestApp();
    // The package the content build produced, loaded as the game loads it.
    explicit AudioTestApp(const std::filesystem::path& packageDir);
    ~AudioTestApp();

    TestSupport::HeadlessApp& app() { return *m_App; }
    // The root scene, holding the resource service.
    Vantrel::Scene& scene() { return *m_Scene; }
    TestSupport::ConsoleCapture& console() { return m_Console; }
    // Seconds of real time since the App started.
    double Now() const;
    void Step(int frames = 1) { m_App->Step(frames); }
    // Steps until the real-time clock has advanced by `seconds` (rounded to whole frames).
    void Advance(double seconds);

    // A file at "Resources/<relative>" (so loadable as "Resources/<relative without extension>").
    void WriteResource(const std::string& relative, const std::vector<unsigned char>& bytes);
    void WriteResource(const std::string& relative, const std::string& text);
    // Copies a file of the source tree's content folder into the resources folder.
    void CopyContent(const std::string& contentFile, const std::string& relative);

private:
    void Start(const std::filesystem::path& packageDir);

    TestSupport::TempDir m_Data;
    TestSupport::ConsoleCapture m_Console;
    std::unique_ptr<TestSupport::HeadlessApp> m_App;
    std::shared_ptr<Vantrel::Scene> m_Scene;
};

} // namespace AudioTest
