#pragma once
// A headless app with the panel framework started as the game starts it, the guide service awake, probe
// panels for the four overlays (or, with RealOverlays, the game's overlays with their layouts) and for a test
// panel ("MainPanel": a button "Btn" with a child "Btn/Label", an image "Other", a "Group" without an image
// holding an image "Group/Pic", a switched-off "Off", a "Holder/Inner" under a switched-off parent), a
// full-screen "ShieldPanel" that takes every touch, a probe "MaskPanel", recording guide classes, analytics
// recorded in order, and the guide tables published from rows.
#include "core/entity/Scene.h"
#include "engine/Math.h"
#include "frontend/analytics/DataAnalysisComponent.h"
#include "guide/AbstractGuideCommand.h"
#include "guide/GuideComponent.h"
#include "guide/IGuideTrigger.h"
#include "services/ui/AbstractPanel.h"
#include "services/ui/UIMgr.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GuideTest {

// Records its initialisations, its openings with their arguments and its closings.
class ProbePanel : public Vantrel::AbstractPanel {
public:
    int inits = 0;
    int closes = 0;
    std::vector<std::vector<std::any>> opens;

    void OnPanelInit() override { ++inits; }
    void OnPanelOpen(const std::vector<std::any>& args) override { opens.push_back(args); }
    void OnPanelClose() override { ++closes; }
};
template <Vantrel::UIID Id> class Probe final : public ProbePanel {};

// A command that records its parameter lists and starts, and finishes the step only when told to.
class RecordingCommand : public AbstractGuideCommand {
public:
    // Every instance's lists and starts, in the order they happen.
    static inline std::vector<std::optional<GuideParams>> params;
    static inline int starts = 0;
    static inline std::vector<RecordingCommand*> started;

    RecordingCommand() { params.emplace_back(); }
    void SetParam(const GuideParams& param) override { params.back() = param; }
    void OnStart() override {
        ++starts;
        started.push_back(this);
    }
    using AbstractGuideCommand::FinishStep;
};

// A trigger that records its parameter lists and is ready only when made so.
class RecordingTrigger : public IGuideTrigger {
public:
    static inline std::vector<std::optional<GuideParams>> params;

    RecordingTrigger() { params.emplace_back(); }
    bool isReady() const override { return false; }
    void SetParam(const GuideParams& param) override { params.back() = param; }
    void Start(std::function<void()>) override {}
    void Finish() override {}
};

// Every analytics event, as "event" or "event=value/label".
class RecordingAdapter : public DataAnalysisAdapter {
public:
    explicit RecordingAdapter(std::vector<std::string>& events) : m_Events(events) {}
    void CustomEvent(const std::string& eventID) override { m_Events.push_back(eventID); }
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label) override {
        m_Events.push_back(eventID + "=" + std::to_string(static_cast<int>(value)) + "/" + label);
    }

private:
    std::vector<std::string>& m_Events;
};

struct StepRow {
    int id = 0;
    int guide = 1;
    std::optional<std::string> trigger;
    std::optional<std::string> command;
    std::optional<std::string> common;
    int keyFrame = 0;
};

class GuideFixture : public ::testing::Test {
protected:
    void SetUp() override;
    // The game's overlay panels and layouts in place of the probes.
    virtual bool RealOverlays() const { return false; }
    void TearDown() override;

    // Publishes the guide table (ids in order) and the step table.
    static void Publish(const std::vector<int>& guides, const std::vector<StepRow>& steps);
    // The service's queue built and its head started.
    void StartTrack() { GuideComponent::S->StartGuideTrack(); }

    GuideComponent& guide() const { return *GuideComponent::S; }
    // The head of the queue; null when empty.
    Guide* Head() const;
    // The step the head runs; null when none.
    GuideStep* Current() const;
    // The id of the step the head runs; -1 when none.
    int CurrentStepID() const;

    template <Vantrel::UIID Id> Probe<Id>* Panel() const;
    // Whether the panel of the id is shown on the top layer.
    bool ShownOnTop(Vantrel::UIID id) const;
    // The screen centre of the test panel's widget at the path (the panel is loaded when needed).
    Engine::Vec2 Centre(const std::string& path) const;
    // Pointer presses and releases, each followed by one frame.
    void Press(Engine::Vec2 at);
    void Release(Engine::Vec2 at);
    void Frames(int n) { app->Step(n); }
    // "guidekey_{0}" and "guide_{0}" as stored.
    int StoredKeyStep(int guideID) const;
    bool StoredFinished(int guideID) const;

    TestSupport::TempDir data;
    std::unique_ptr<TestSupport::HeadlessApp> app;
    TestSupport::ConsoleCapture log;
    std::shared_ptr<Vantrel::Scene> scene;
    std::vector<std::string> events;
};

template <Vantrel::UIID Id> Probe<Id>* GuideFixture::Panel() const {
    return dynamic_cast<Probe<Id>*>(Vantrel::UIMgr::S().GetPanelLoaded(Id));
}

} // namespace GuideTest
