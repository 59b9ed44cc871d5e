// Pointer events from injected input: down, up, click, drags, and the rules that cancel a click.
#include "engine/ui/EventSystem.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Drives the event system with injected pointer input and checks which handlers run, and in what
// order. Input is queued with InputInjector at a canvas point turned into pixels by Screen, and
// takes effect when Step runs a frame; assertions therefore follow a Step. The recording
// components append to the vector behind this pointer, which the fixture sets before each test and
// clears after it, so they must not receive events outside a test. Button tests count listener
// calls instead of reading the log.
std::vector<std::string>* g_Log = nullptr;

// Logs every pointer event it gets as "<object>:<event>".
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnBeginDrag(PointerEventData&) override { Log("begin"); }
    // The horizontal movement is part of the entry, cut to a whole number, so a test can tell how
    // far each drag event says the pointer went.
    void OnDrag(PointerEventData& d) override { Log("drag" + std::to_string(int(d.delta.x))); }
    void OnEndDrag(PointerEventData&) override { Log("end"); }

private:
    // Needs g_Log to be set, as there is no null check. The object's name tells apart the
    // receivers when a scene has several.
    void Log(const std::string& what) { g_Log->push_back(name() + ":" + what); }
};

// Only takes clicks.
class ClickOnly : public Behaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { g_Log->push_back(name() + ":click"); }
};

class PointerEvents : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        g_Log = &log;
        EventSystem::current();
    }
    // The vector is a member and dies with the fixture, so the global must not keep its address.
    void TearDown() override { g_Log = nullptr; }

    std::vector<std::string> log;
};

TEST_F(PointerEvents, APressAndReleaseInOneFrameMakeAFullClick) {
    Image* box = MakeImage("Box", nullptr, {0, 0}, {100, 100}, Color::white());
    box->gameObject()->AddComponent<Recorder>();
    // Click queues both the press and the release, so the single Step below has to deliver the two
    // without losing either.
    InputInjector::Click(Screen({10, 10}));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Box:down", "Box:up", "Box:click"}));
}

TEST_F(PointerEvents, EventsGoToTheNearestHandlerAboveTheHitGraphic) {
    GameObject* parent = MakeRect("Parent", nullptr, {0, 0}, {200, 200});
    parent->AddComponent<Recorder>();
    // The child has a graphic to be hit but no handler, and the parent has handlers but is given
    // no graphic. The events can reach the log only by climbing from one to the other.
    MakeImage("Child", parent->transform(), {0, 0}, {100, 100}, Color::white());
    InputInjector::Click(Screen({0, 0}));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Parent:down", "Parent:up", "Parent:click"}));
}

TEST_F(PointerEvents, ReleasingOffThePressedObjectGivesNoClick) {
    Image* a = MakeImage("A", nullptr, {-100, 0}, {100, 100}, Color::white());
    Image* b = MakeImage("B", nullptr, {100, 0}, {100, 100}, Color::white());
    a->gameObject()->AddComponent<ClickOnly>();
    b->gameObject()->AddComponent<ClickOnly>();
    // A covers x -150 to -50 and B covers 50 to 150, so this press and the release below land on
    // different objects and neither may get a click.
    InputInjector::PointerDown(Screen({-100, 0}));
    Step();
    InputInjector::PointerUp(Screen({100, 0}));
    Step();
    EXPECT_TRUE(log.empty());
    InputInjector::PointerDown(Screen({-100, 0}));
    Step();
    // The pointer has moved about 11 units since the press but is still over A, so this counts as
    // a click. Small movement alone must not cancel one on an object that takes no drags.
    InputInjector::PointerUp(Screen({-90, 5}));
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"A:click"});
}

TEST_F(PointerEvents, DragBeginsPastTheThresholdAndEndsAtTheRelease) {
    Image* box = MakeImage("Box", nullptr, {0, 0}, {400, 400}, Color::white());
    box->gameObject()->AddComponent<Recorder>();
    InputInjector::PointerDown(Screen({0, 0}));
    Step();
    InputInjector::PointerMove(Screen({5, 0}));
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"Box:down"}) << "5 pixels is under the threshold";
    InputInjector::PointerMove(Screen({30, 0}));
    Step();
    // Input is not repeated for a pointer at rest, so the log below must hold exactly two drag
    // entries.
    Step(); // no movement: no drag event
    InputInjector::PointerMove(Screen({50, 0}));
    Step();
    InputInjector::PointerUp(Screen({50, 0}));
    Step();
    // The first drag reports all 30 units since the press, including the 5 that were too short to
    // begin it; the second reports 50 - 30 = 20. The click still comes because the same object
    // took both the press and the drag, and the end of the drag is sent last.
    EXPECT_EQ(log, (std::vector<std::string>{"Box:down", "Box:begin", "Box:drag30", "Box:drag20", "Box:up",
                                             "Box:click", "Box:end"}));
}

TEST_F(PointerEvents, DraggingAListCancelsThePressOfAButtonOnIt) {
    GameObject* view = MakeRect("View", nullptr, {0, 0}, {300, 300});
    view->AddComponent<Image>();
    // The content is 900 high in a view of 300, which leaves room to scroll in both directions
    // from the centre.
    GameObject* content = MakeRect("Content", view->transform(), {0, 0}, {300, 900});
    ScrollRect* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(content->rectTransform());
    scroll->SetHorizontal(false);
    Image* buttonImage = MakeImage("Button", content->transform(), {0, 0}, {200, 100}, Color::white());
    Button* button = buttonImage->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&clicks] { ++clicks; });

    InputInjector::PointerDown(Screen({0, 0}));
    Step();
    // 40 units is well past the drag threshold. The button has no use for the drag, so it goes up
    // to the ScrollRect, and a drag taken by another object than the pressed one drops the press.
    InputInjector::PointerMove(Screen({0, 40}));
    Step();
    InputInjector::PointerUp(Screen({0, 40}));
    Step();
    // The release point (0, 40) is still over the button, which moved up with the content to cover
    // y -10 to 90. The missing click is therefore due to the drag and not to leaving the button.
    EXPECT_EQ(clicks, 0);
    // The content follows the pointer by the full distance, with nothing lost to the threshold.
    EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 40, 1e-3f);

    // A plain tap still clicks.
    InputInjector::Click(Screen(CentreOf(buttonImage->gameObject())));
    // The tap is aimed at the button's current centre, as the scroll has moved it away from (0,
    // 0).
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, ButtonsTakeClicksOnlyWhileInteractable) {
    Image* image = MakeImage("Button", nullptr, {0, 0}, {100, 100}, Color::white());
    Button* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&clicks] { ++clicks; });
    const ListenerToken second = button->onClick().AddListener([&clicks] { clicks += 10; });
    // The token identifies one listener. If the removal failed, the first click would add 1 + 10
    // and the count would be 11.
    button->onClick().RemoveListener(second);

    InputInjector::Click(Screen({0, 0}));
    Step();
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    InputInjector::Click(Screen({0, 0}));
    Step();
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    // The button's own flag is on again here, so the group alone must be able to block the click.
    image->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    InputInjector::Click(Screen({0, 0}));
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, AListenerMayRemoveItselfAndOthersDuringTheClick) {
    Image* image = MakeImage("Button", nullptr, {0, 0}, {100, 100}, Color::white());
    Button* button = image->gameObject()->AddComponent<Button>();
    std::vector<int> calls;
    // The first listener captures this variable by reference, because the token it has to remove
    // is not known until the third listener is added below. It is read during the click, when it
    // has its final value.
    ListenerToken third = 0;
    button->onClick().AddListener([&] {
        calls.push_back(1);
        button->onClick().RemoveListener(third);
        // Adds to the list that is being run at that moment, which must not disturb the run.
        button->onClick().AddListener([&] { calls.push_back(4); });
    });
    button->onClick().AddListener([&] { calls.push_back(2); });
    third = button->onClick().AddListener([&] { calls.push_back(3); });
    InputInjector::Click(Screen({0, 0}));
    Step();
    // A removal counts at once, so 3 is skipped although its turn had not come yet. An addition
    // waits for a later click, so 4 is missing too.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(PointerEvents, ExecuteSendsAnEventToOneChosenObject) {
    Image* image = MakeImage("Target", nullptr, {0, 0}, {100, 100}, Color::white());
    image->gameObject()->AddComponent<Recorder>();
    PointerEventData data;
    // Calls the handler directly, with no input and no frame. The result says whether the object
    // had a handler of the requested type, and the empty event data is enough because Recorder
    // does not read it for these events.
    EXPECT_TRUE(ExecuteEvents::Execute<IPointerDownHandler>(
        image->gameObject(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); }));
    EXPECT_TRUE(ExecuteEvents::Execute<IPointerClickHandler>(
        image->gameObject(), [&](IPointerClickHandler& h) { h.OnPointerClick(data); }));
    // The canvas has no such handler, so the function is not called and the log gains no entry.
    EXPECT_FALSE(ExecuteEvents::Execute<IPointerDownHandler>(
        canvas, [&](IPointerDownHandler& h) { h.OnPointerDown(data); }));
    EXPECT_EQ(log, (std::vector<std::string>{"Target:down", "Target:click"}));
}

TEST_F(PointerEvents, AClickOnACopiedButtonDoesNotRunTheOriginalsListeners) {
    Image* image = MakeImage("Button", nullptr, {0, 0}, {100, 100}, Color::white());
    Button* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&clicks] { ++clicks; });
    GameObject* copy = Instantiate(*image->gameObject(), canvas->transform());
    // Both buttons lie at the same place, so the original is switched off to make sure the click
    // can reach only the copy.
    image->gameObject()->SetActive(false);
    EXPECT_EQ(copy->GetComponent<Button>()->onClick().listenerCount(), 0);
    // The reference must point at the copy's own image. If it still pointed at the original's, the
    // copy would act on an object it does not belong to.
    EXPECT_EQ(copy->GetComponent<Button>()->targetGraphic(), copy->GetComponent<Image>());
    InputInjector::Click(Screen({0, 0}));
    Step();
    EXPECT_EQ(clicks, 0);
}

} // namespace
