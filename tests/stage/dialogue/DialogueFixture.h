#pragma once
// A headless app with the panel framework started as the game starts it, the content's DialoguePanel layout
// registered for its id (its panel class replaced by one that takes test atlases), probe panels for the
// inventory's panels, a player save, small speaker, emotion and stage atlases, and the published tables of
// a demo conversation.
#include "DialogueTestTables.h"
#include "core/entity/Scene.h"
#include "engine/ui/SpriteAtlas.h"
#include "services/ui/AbstractPanel.h"
#include "stage/data/PlayerData.h"
#include "stage/dialogue/DialoguePanel.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace DialogueTest {

// The dialogue panel with the option template built from the content's layout and atlases from the test.
class TestDialoguePanel : public DialoguePanel {
public:
    static inline std::map<std::string, Engine::SpriteAtlasPtr> atlases;
    static inline std::vector<std::string> atlasRequests;

protected:
    Engine::GameObject* LoadOptionTemplate() override;
    Engine::SpriteAtlasPtr LoadAtlas(const std::string& name) override;
};

// Records every opening of an inventory panel with its arguments.
class ProbePanel : public Vantrel::AbstractPanel {
public:
    static inline std::vector<std::pair<Vantrel::UIID, std::vector<std::any>>> opened;
    void OnPanelOpen(const std::vector<std::any>& args) override { opened.emplace_back(uiID(), args); }
};
template <Vantrel::UIID Id> class Probe final : public ProbePanel {};

class DialogueFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the panel with the conversation "Cellar" of the published rows; the opened panel.
    TestDialoguePanel* Open(const std::vector<Row>& rows, const std::string& group = "Cellar");
    TestDialoguePanel* Panel() const;
    bool Shown() const;
    // One fixed physics step; n of them.
    void FixedSteps(int n = 1);
    // Completes the typing of the current line through its scheduled steps.
    void TypeOut();
    void Next();
    // Frames of 1/60 s (tweens, the dispatcher).
    void Frames(int n = 1);
    std::vector<std::string> History() const { return history; }
    int OpenCount(Vantrel::UIID id) const;
    const std::vector<std::any>* LastArgs(Vantrel::UIID id) const;

    TestSupport::TempDir data;
    std::unique_ptr<TestSupport::HeadlessApp> app;
    TestSupport::ConsoleCapture console;
    std::shared_ptr<Vantrel::Scene> scene;
    std::shared_ptr<PlayerData> player;
    std::unique_ptr<Engine::SpriteAtlas> stageAtlas;
    std::vector<std::string> history;
    std::vector<std::string> tips;
    int endCalls = 0;

private:
    std::vector<std::pair<Vantrel::GEID, Vantrel::ListenerToken>> m_Tokens;
};

} // namespace DialogueTest
