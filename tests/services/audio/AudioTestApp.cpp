/*
 * Gives audio and effect tests a running App whose clock moves only when frames are stepped. Both
 * constructors end in Start, which creates the App, registers the types and attaches the resource
 * service to a root scene; the destructor takes this down with the App last. WriteResource and
 * CopyContent fill the temporary folder, which is the App's package only with the default
 * constructor. SilentWav makes the clips.
 */
#include "AudioTestApp.h"

#include "core/id/IdGenerator.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "engine/Time.h"
#include "services/audio/AudioMgr.h"
#include "services/file/FileMgr.h"
#include "services/hotfix/HotFixTypes.h"
#include "services/resources/ResComponent.h"

#include <cmath>
#include <cstdint>
#include <fstream>

using namespace Vantrel;
namespace fs = std::filesystem;

namespace AudioTest {

namespace {

// WAV numbers are stored lowest byte first: 8000, or 0x1F40, becomes 40 1F 00 00.
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void Put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

Engine::AppOptions DataOptions(const fs::path& dataPath) {
    Engine::AppOptions options;
    options.dataPath = dataPath.string();
    options.packageDir = dataPath.string();
    return options;
}

} // namespace

std::vector<unsigned char> SilentWav(double seconds) {
    constexpr std::uint32_t rate = 8000;
    // One byte per sample, so 0.5 s gives 4000 samples and as many data bytes.
    const auto samples = static_cast<std::uint32_t>(std::lround(seconds * rate));
    std::vector<unsigned char> out{'R', 'I', 'F', 'F'};
    // The size of everything after this field: 36 more header bytes and the samples, 4036 for 0.5
    // s.
    Put32(out, 36 + samples);
    for (char c : std::string("WAVEfmt "))
        out.push_back(static_cast<unsigned char>(c));
    Put32(out, 16);
    // Format 1 is uncompressed PCM; the next field is the single channel.
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, rate);
    // Bytes per second equal the sample rate, as a mono 8-bit frame is one byte.
    Put32(out, rate);
    Put16(out, 1);
    Put16(out, 8);
    for (char c : std::string("data"))
        out.push_back(static_cast<unsigned char>(c));
    Put32(out, samples);
    // 8-bit WAV samples are unsigned, so silence is the midpoint 128 and not 0.
    out.insert(out.end(), samples, 128);
    return out;
}

AudioTestApp::AudioTestApp() {
    fs::create_directories(m_Data.Path() / "Resources");
    // The resource service reads the installed package's asset tables; an empty archive holds none.
    const std::string emptyZip{'P', 'K', 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The temporary stream closes at the end of the statement, so the package is complete before
    // Start opens it.
    std::ofstream(m_Data.Path() / "Quorvane.pkg", std::ios::binary) << emptyZip;
    Start(m_Data.Path());
}

AudioTestApp::AudioTestApp(const fs::path& packageDir) {
    Start(packageDir);
}

void AudioTestApp::Start(const fs::path& packageDir) {
    m_App = std::make_unique<TestSupport::HeadlessApp>(DataOptions(packageDir));
    // The file service of an earlier App would still read that App's package.
    FileMgr::S().Dispose();
    // Registered before the scene gets its ResComponent, so the component's systems are known by
    // then.
    TypeList list("AudioTests");
    RegisterCoreTypes(list);
    list.Add<ResComponent>();
    list.Add<ResAwakeSystem>();
    list.Add<ResUpdateSystem>();
    list.Add<ResDestroySystem>();
    RegisterHotFixTypes(list);
    AssemblySystem::S().Add(list);
    m_Scene = Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0, SceneType::Process, "Process",
                            nullptr);
    m_Scene->AddComponent<ResComponent>();
}

AudioTestApp::~AudioTestApp() {
    // The audio manager goes first, while the App and the resource service still exist, and one
    // more frame runs before they follow.
    AudioMgr::S().Dispose();
    m_App->Step();
    m_Scene->Dispose();
    m_Scene.reset();
    FileMgr::S().Dispose();
    m_App.reset();
}

double AudioTestApp::Now() const {
    return Engine::Time::unscaledTime();
}

void AudioTestApp::Advance(double seconds) {
    // Rounded, because a quotient such as 5.9999 would lose a frame if truncated.
    const int frames = static_cast<int>(std::lround(seconds / TestSupport::HeadlessApp::kFrame));
    m_App->Step(frames);
}

void AudioTestApp::WriteResource(const std::string& relative, const std::vector<unsigned char>& bytes) {
    const fs::path file = m_Data.Path() / "Resources" / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void AudioTestApp::WriteResource(const std::string& relative, const std::string& text) {
    WriteResource(relative, std::vector<unsigned char>(text.begin(), text.end()));
}

void AudioTestApp::CopyContent(const std::string& contentFile, const std::string& relative) {
    const fs::path target = m_Data.Path() / "Resources" / relative;
    fs::create_directories(target.parent_path());
    fs::copy_file(fs::path(QUORVANE_SOURCE_DIR) / "content" / contentFile, target,
                  fs::copy_options::overwrite_existing);
}

} // namespace AudioTest
