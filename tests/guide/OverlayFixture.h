#pragma once
// The guide fixture with the game's four overlays and their layouts, the test panel open under them, and
// helpers to hand the overlays their arguments and to look at what they show and let through.
#include "GuideFixture.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventInterfaces.h"
#include "guide/IUINodeFinder.h"
#include "guide/params/UINodeFinder.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace GuideTest {

// A finder that gives one transform, whatever panel it is in.
class FixedFinder : public IUINodeFinder, public IRuntimeParam {
public:
    explicit FixedFinder(Engine::Transform* node) : m_Node(node) {}
    Engine::Transform* FindNode(bool) override { return m_Node; }
    void SetParam(const GuideParams&) override {}

private:
    Engine::Transform* m_Node;
};

class OverlayFixture : public GuideFixture {
protected:
    bool RealOverlays() const override { return true; }
    void SetUp() override;

    // A UINodeFinder of the test panel's node at the path, as an open argument.
    static std::any Finder(const std::string& path);
    static std::any Fixed(Engine::Transform* node) {
        return std::any(std::shared_ptr<IRuntimeParam>(std::make_shared<FixedFinder>(node)));
    }
    // The test panel's node at the path.
    Engine::Transform* Node(const std::string& path) const;
    // The centre of the node's rectangle in world (canvas) units.
    Engine::Vec2 WorldCentre(const std::string& path) const;
    // The screen point of a world point.
    static Engine::Vec2 Screen(Engine::Vec2 world);

    template <class Panel> Panel* Open(Vantrel::UIID id, const std::vector<std::any>& args) {
        Vantrel::UIMgr::S().OpenPanelTop(id, args);
        return dynamic_cast<Panel*>(Vantrel::UIMgr::S().GetPanelLoaded(id));
    }
    // The topmost graphic's object under the world point; null over nothing.
    static Engine::GameObject* TopmostAt(Engine::Vec2 world);
    Engine::FramePixels Frame();
    // Whether the frame is darkened at the world point (the test panel's widgets are white).
    static bool DarkAt(const Engine::FramePixels& frame, Engine::Vec2 world);
    // A press and a release at the world point, each followed by one frame.
    void TapWorld(Engine::Vec2 world);

    // Clicks of the test panel's button.
    int clicks = 0;
};

} // namespace GuideTest
