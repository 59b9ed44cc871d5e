/*
 * Runs a headless editor around a test and turns test steps into injected input and stepped
 * frames. Launch builds the app on temporary folders and sets process-wide state, which Close
 * clears again. The lookups go through the screen found in the running scene, so they work only
 * between Launch and Close. The mouse helpers queue input and then step, because the editor reacts
 * only as frames run.
 */
#include "editor/EditorFixture.h"

#include "app/EditorProgram.h"
#include "app/EditorScene.h"
#include "core/app/GamePath.h"
#include "core/event/EventSystem.h"
#include "editor/EditorGame.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "support/PlayPackage.h"

namespace EditorTest {

void EditorFixture::SetUp() {
    const std::filesystem::path package = TestSupport::BuiltPackage();
    // The skip leaves SetUp before Launch, so app stays null and Close in TearDown returns at
    // once.
    if (!std::filesystem::exists(package / "Quorvane.pkg"))
        GTEST_SKIP() << "the content package is not built";
    TestSupport::CopyPlayPackage(package, m_Package.Path());
    Launch();
}

void EditorFixture::TearDown() {
    Close();
}

void EditorFixture::Launch() {
    Engine::AppOptions options;
    options.packageDir = m_Package.Str();
    options.frameWidth = frame.first;
    options.frameHeight = frame.second;
    app = std::make_unique<TestSupport::HeadlessApp>(Persistent(), options);
    Vantrel::GamePath::SetStageReadPath(m_Stages.Str());
    EditorGame::SetProgram(MakeQuorvaneEditorProgram());
    Engine::SceneManager::RegisterScene(kEditorScene, BuildEditorScene);
    Engine::SceneManager::LoadScene(kEditorScene);
    // The listener captures this fixture, so its token is kept and Close unregisters it. The
    // pointer form of any_cast gives null for an argument of another type, which is then ignored.
    m_TipToken = Vantrel::EventSystem::S().Register(
        Vantrel::GEID::ShowTip, [this](int, const Vantrel::EventParams& args) {
            const std::string* text = args.empty() ? nullptr : std::any_cast<std::string>(&args[0]);
            if (text) tips.push_back(*text);
        });
    ASSERT_TRUE(app->StepUntil(
        [&] {
            (*app)->WaitForWorkers();
            return log.Contains("All Module load finished.");
        },
        1200))
        << LogText();
    Step(2);
}

void EditorFixture::Close() {
    // A test may close the editor itself; the later call from TearDown then finds no app and does
    // nothing.
    if (!app) return;
    app->app().InjectQuit();
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::ShowTip, m_TipToken);
    app.reset();
    EditorGame::SetProgram({});
    Vantrel::GamePath::SetStageReadPath("");
}

EditorPanel& EditorFixture::Screen() const {
    EditorPanel* screen = Engine::FindObjectOfType<EditorPanel>();
    if (!screen) throw std::logic_error("the editor has no screen");
    return *screen;
}

ShowPanel& EditorFixture::Canvas() const {
    return *Screen().m_ShowPanel.get();
}

Engine::GameObject* EditorFixture::ItemObject(int id) const {
    const auto found = Canvas().m_GamingObjectMap.find(id);
    return found == Canvas().m_GamingObjectMap.end() ? nullptr : found->second.get();
}

Engine::GameObject* EditorFixture::Frame() const {
    Engine::Transform* frame = Canvas().transform()->Find("FrameGo");
    return frame ? frame->gameObject() : nullptr;
}

bool EditorFixture::Load(int chapter, int stageID, const std::string& scene) {
    const bool loaded = Screen().LoadScene(chapter, stageID, scene);
    Step();
    return loaded;
}

void EditorFixture::NewItems(int count) {
    // New IDs count from 0 only in an empty document. A failure here leaves just this helper, not
    // the calling test.
    ASSERT_TRUE(Doc().m_StageData->BaseDataMap.empty());
    for (int i = 0; i < count; ++i)
        Doc().AddData();
    Step();
}

Engine::Vec2 EditorFixture::ScreenOf(int id) const {
    const Engine::GameObject* go = ItemObject(id);
    if (!go) return {};
    // Corners 0 and 2 are diagonal, so their midpoint is the centre even when the item is turned
    // or scaled.
    const auto corners = go->rectTransform()->GetWorldCorners();
    return Engine::Canvas::WorldToScreen((corners[0] + corners[2]) * 0.5f);
}

void EditorFixture::Press(Engine::Vec2 from, Engine::Vec2 to, int frames) {
    Engine::InputInjector::PointerMove(from);
    Engine::InputInjector::PointerDown(from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        // The cast keeps the division fractional: with 4 frames the pointer goes 0.25, 0.5, 0.75
        // and 1 of the way, ending exactly on the target before the release.
        Engine::InputInjector::PointerMove(from + (to - from) * (static_cast<float>(i) / frames));
        Step();
    }
    Engine::InputInjector::PointerUp(to);
    Step(2);
}

std::string EditorFixture::LogText() const {
    std::string text;
    for (const auto& line : log.Lines())
        text += line.second + "\n";
    return text;
}

} // namespace EditorTest
