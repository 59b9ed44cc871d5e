// Toggles, sliders, input fields, dropdowns and scroll views driven as a player would.
#include "engine/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

class Widgets : public UiTest::UiFixture {
protected:
    // The click is injected and one frame is run, so a test can check the outcome right after Tap
    // returns.
    void Tap(Vec2 canvasPoint) {
        InputInjector::Click(Screen(canvasPoint));
        Step();
    }
};

TEST_F(Widgets, ToggleFlipsOnClickAndShowsItsMark) {
    Image* box = MakeImage("Toggle", nullptr, {0, 0}, {60, 60}, Color::white());
    Image* mark = MakeImage("Mark", box->transform(), {0, 0}, {40, 40}, Color::green());
    // The mark lies above the box at the tapped point. Taking it out of raycasts lets the tap land
    // on the box, which carries the toggle.
    mark->SetRaycastTarget(false);
    Toggle* toggle = box->gameObject()->AddComponent<Toggle>();
    toggle->SetGraphic(mark);
    std::vector<bool> changes;
    toggle->onValueChanged().AddListener([&changes](bool on) { changes.push_back(on); });

    // A new toggle starts switched on, so the first tap turns it off and the recorded changes are
    // false, then true.
    EXPECT_TRUE(mark->enabled());
    Tap({0, 0});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->enabled());
    Tap({0, 0});
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    // Setting without notifying, or to the same value, sends nothing.
    toggle->SetIsOnWithoutNotify(false);
    // The silent call above already made the value false, so this one changes nothing and no third
    // entry appears. The mark still follows the silent change.
    toggle->SetIsOn(false);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_FALSE(mark->enabled());
    toggle->SetInteractable(false);
    Tap({0, 0});
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(Widgets, SliderValueRulesAndVisuals) {
    Image* track = MakeImage("Slider", nullptr, {0, 0}, {200, 20}, Color::white());
    Slider* slider = track->gameObject()->AddComponent<Slider>();
    // Fill has no size of its own. The slider drives its anchors, so anchorMax.x equals the
    // normalized value when filling from the left.
    GameObject* fill = MakeRect("Fill", track->transform(), {0, 0}, {0, 0});
    slider->SetFillRect(fill->rectTransform());
    std::vector<float> values;
    slider->onValueChanged().AddListener([&values](float v) { values.push_back(v); });

    struct Case {
        float min, max;
        bool whole;
        float set;
        float value;
        float normalized;
    };
    // The value is clamped to the range, rounded if whole numbers are on, and then normalized.
    // With 0 to 10 and whole numbers, 3.6 becomes 4 and 4 / 10 gives 0.4. With -5 to 5, a set of
    // -10 stops at -5, which is 0.
    const Case cases[] = {{0, 1, false, 0.25f, 0.25f, 0.25f},
                          {0, 1, false, 2.0f, 1.0f, 1.0f},
                          {0, 10, true, 3.6f, 4.0f, 0.4f},
                          {-5, 5, false, -10, -5, 0.0f},
                          {0, 100, false, 50, 50, 0.5f}};
    // All cases share one slider, so each sets the rounding flag and both limits before the value.
    // Otherwise the value would be judged by the range of the case before.
    for (const Case& c : cases) {
        slider->SetWholeNumbers(c.whole);
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalized);
        EXPECT_FLOAT_EQ(fill->rectTransform()->anchorMax().x, c.normalized);
    }
    // Only the fact that the listener ran is checked, not how often. The list is then cleared for
    // the silent call.
    EXPECT_FALSE(values.empty());
    values.clear();
    // The range is still 0 to 100 and the value 50, so 10 is a real change. The silence comes from
    // the call and not from an unchanged value.
    slider->SetValueWithoutNotify(10);
    EXPECT_TRUE(values.empty());

    // A press at three quarters of the track sets the value there.
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    // The track spans x from -100 to 100, so x = 50 gives (50 + 100) / 200 = 0.75. The last case
    // left whole numbers off, without which the value would snap to 0 or 1.
    InputInjector::PointerDown(Screen({50, 0}));
    Step();
    EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
    // The pointer is still down, so this move drags the value to (-50 + 100) / 200 = 0.25.
    InputInjector::PointerMove(Screen({-50, 0}));
    Step();
    InputInjector::PointerUp(Screen({-50, 0}));
    Step();
    EXPECT_NEAR(slider->value(), 0.25f, 1e-3f);

    // The value stays 0.25 but the fill now grows from the right, so it covers 1 - 0.25 = 0.75 up
    // to 1.
    slider->SetDirection(Slider::Direction::RightToLeft);
    EXPECT_FLOAT_EQ(fill->rectTransform()->anchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(fill->rectTransform()->anchorMax().x, 1.0f);
}

class InputFields : public Widgets {
protected:
    // Builds a field with a text and a hint on top of its box. Both are taken out of raycasts so
    // that a tap at the centre reaches the box that carries the InputField.
    void SetUp() override {
        Widgets::SetUp();
        Image* box = MakeImage("Field", nullptr, {0, 0}, {300, 60}, Color::white());
        label = MakeRect("Text", box->transform(), {0, 0}, {300, 60})->AddComponent<Text>();
        label->SetRaycastTarget(false);
        Text* hint = MakeRect("Placeholder", box->transform(), {0, 0}, {300, 60})->AddComponent<Text>();
        hint->SetRaycastTarget(false);
        hint->SetText("Type here");
        field = box->gameObject()->AddComponent<InputField>();
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        placeholder = hint;
        // Each finished edit is recorded with its text, so tests can check both how often an edit
        // ended and with what.
        field->onEndEdit().AddListener([this](const std::string& text) { ended.push_back(text); });
        // Gives a press outside the field something to land on. It covers y from 250 to 350, well
        // clear of the field's -30 to 30.
        MakeImage("Elsewhere", nullptr, {0, 300}, {100, 100}, Color::white());
    }
    // The whole string is injected as one piece of text and handled in one frame.
    void Type(const std::string& text) {
        InputInjector::Text(text);
        Step();
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Graphic* placeholder = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFields, TypingEditsUntilReturnEndsTheEdit) {
    // Text that arrives before the field has focus is dropped, not kept for later.
    Type("ignored");
    EXPECT_EQ(field->text(), "") << "not focused yet";
    Tap({0, 0});
    EXPECT_TRUE(field->isFocused());
    Type("héllo");
    Type(" 世界");
    EXPECT_EQ(field->text(), "héllo 世界");
    EXPECT_EQ(label->text(), "héllo 世界");
    EXPECT_FALSE(placeholder->enabled());
    // Backspace removes a whole character. The last one takes three bytes in UTF-8, so cutting a
    // single byte would leave broken text.
    InputInjector::KeyPress(KeyCode::Backspace);
    Step();
    EXPECT_EQ(field->text(), "héllo 世");
    InputInjector::KeyPress(KeyCode::Return);
    Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"héllo 世"});
    // Return gave up the focus, so later typing must not reach the field.
    Type("more");
    EXPECT_EQ(field->text(), "héllo 世");
}

TEST_F(InputFields, AMultiLineFieldTakesReturnAsANewLineAndEndsOnEscape) {
    field->SetLineType(InputField::LineType::MultiLineNewline);
    Tap({0, 0});
    Type("one");
    InputInjector::KeyPress(KeyCode::Return);
    Step();
    // The dot separates the two line breaks, so the result shows that Return and the keypad's
    // Enter each added one.
    Type(".");
    InputInjector::KeyPress(KeyCode::KeypadEnter);
    Step();
    Type("two");
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "one\n.\ntwo");
    EXPECT_TRUE(ended.empty());
    // With Return used for new lines, Escape ends the edit. It keeps the typed text and reports it
    // once, rather than going back to the old text.
    InputInjector::KeyPress(KeyCode::Escape);
    Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"one\n.\ntwo"});
    // Text set from code is normalized too: the pair \r\n becomes a single \n.
    field->SetText("a\r\nb");
    EXPECT_EQ(field->text(), "a\nb") << "line breaks are kept as \\n";
}

TEST_F(InputFields, APressElsewhereEndsTheEdit) {
    Tap({0, 0});
    Type("42");
    // This press lands on Elsewhere. Losing the focus that way reports the text just as Return
    // does.
    Tap({0, 300});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"42"});
    // Not interactable: a press does not start editing.
    field->SetInteractable(false);
    Tap({0, 0});
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFields, ContentTypesAndLimitFilterTheText) {
    struct Case {
        InputField::ContentType type;
        int limit;
        std::string typed;
        std::string kept;
    };
    // A limit of 0 means no limit. A single-line field drops the line break, an integer keeps a
    // minus only at the front, and a decimal keeps only its first point. Alphanumeric drops the
    // accented letter along with the underscore and the space. The limit of 3 counts characters,
    // not bytes, so three Chinese characters stay.
    const Case cases[] = {
        {InputField::ContentType::Standard, 0, "a b\nc", "a bc"},
        {InputField::ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
        {InputField::ContentType::DecimalNumber, 0, "3.1.4x", "3.14"},
        {InputField::ContentType::Alphanumeric, 0, "ab_1 é2", "ab12"},
        {InputField::ContentType::Standard, 3, "世界你好", "世界你"},
    };
    for (const Case& c : cases) {
        // Type and limit go in before the text, so that SetText filters by the rules of this case.
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
    }
    // The hint comes back once the text is empty.
    field->SetText("");
    EXPECT_TRUE(placeholder->enabled());
}

class Dropdowns : public Widgets {
protected:
    // Builds the parts a dropdown needs: a caption, and a template holding one item with a toggle
    // and a label. The open list gets its rows from that item, one for each option.
    void SetUp() override {
        Widgets::SetUp();
        Image* box = MakeImage("Dropdown", nullptr, {0, 0}, {300, 60}, Color::white());
        caption = MakeRect("Label", box->transform(), {0, 0}, {300, 60})->AddComponent<Text>();
        caption->SetRaycastTarget(false);
        GameObject* templ = MakeRect("Template", box->transform(), {0, -200}, {300, 300});
        templ->AddComponent<Image>()->SetColor(Color::gray());
        // The layout group stacks the rows but leaves their height alone, so each keeps the 60
        // units of the item.
        templ->AddComponent<VerticalLayoutGroup>()->SetChildControlHeight(false);
        Image* item = MakeImage("Item", templ->transform(), {0, 0}, {300, 60}, Color::white());
        item->gameObject()->AddComponent<Toggle>();
        Text* itemLabel = MakeRect("ItemLabel", item->transform(), {0, 0}, {300, 60})->AddComponent<Text>();
        itemLabel->SetRaycastTarget(false);
        // The template is only a pattern and stays hidden. The list that tests look for is a
        // separate object under the canvas.
        templ->SetActive(false);
        dropdown = box->gameObject()->AddComponent<Dropdown>();
        dropdown->SetCaptionText(caption);
        dropdown->SetTemplate(templ->rectTransform());
        dropdown->SetItemText(itemLabel);
        dropdown->AddOptions({"Single", "Quick", "Multi"});
        // Listening starts after the options are added, so picked holds only what a test causes.
        dropdown->onValueChanged().AddListener([this](int v) { picked.push_back(v); });
    }

    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> picked;
};

TEST_F(Dropdowns, ShowsItsOptionsAndTakesAPick) {
    // The first option is chosen from the start, so the caption has a text before any pick.
    EXPECT_EQ(caption->text(), "Single");
    Tap({0, 0});
    ASSERT_TRUE(dropdown->isShown());
    // The open list hangs under the root canvas, not under the dropdown. The lookups are asserted
    // because the lines after them use the pointers.
    Transform* list = canvas->transform()->Find("Dropdown List");
    ASSERT_NE(list, nullptr);
    std::vector<std::string> labels;
    for (Text* text : list->gameObject()->GetComponentsInChildren<Text>())
        labels.push_back(text->text());
    EXPECT_EQ(labels, (std::vector<std::string>{"Single", "Quick", "Multi"}));
    // Rows are named by index and option text, with the index counted from 0, so the third option
    // is Item 2.
    Transform* third = list->Find("Item 2: Multi");
    ASSERT_NE(third, nullptr);
    Step();
    // The layout decides where the row lies, so the point to tap is taken from its corners and not
    // written as a fixed number.
    Tap(CentreOf(third->gameObject()));
    EXPECT_FALSE(dropdown->isShown());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "Multi");
    EXPECT_EQ(picked, std::vector<int>{2});
}

TEST_F(Dropdowns, APressOutsideTheListClosesItWithoutAPick) {
    Tap({0, 0});
    ASSERT_TRUE(dropdown->isShown());
    // y = 500 is above the dropdown, which ends at 30, while the template lies below it, from -350
    // to -50.
    Tap({0, 500});
    EXPECT_FALSE(dropdown->isShown());
    EXPECT_TRUE(picked.empty());
    // Closing has to remove the list itself and also leave no object named Blocker under the
    // canvas.
    EXPECT_EQ(canvas->transform()->Find("Dropdown List"), nullptr);
    EXPECT_EQ(canvas->transform()->Find("Blocker"), nullptr);
}

TEST_F(Dropdowns, ValuesAreClampedAndOptionsCanBeReplaced) {
    // With three options the highest index is 2, so 7 is brought down to 2, and the listener gets
    // the clamped value. The silent call back to 0 then adds nothing.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(picked, std::vector<int>{2});
    dropdown->ClearOptions();
    EXPECT_EQ(caption->text(), "");
    dropdown->AddOptions({"=", "!=", ">", "<", ">=", "<="});
    // The new options count from 0 again, so index 4 is the fifth, ">=".
    dropdown->SetValue(4);
    EXPECT_EQ(caption->text(), ">=");
}

class ScrollViews : public Widgets {
protected:
    void SetUp() override {
        Widgets::SetUp();
        view = MakeImage("View", nullptr, {0, 0}, {300, 300}, Color::white());
        // The content is larger than the view by 300 in x and 600 in y. Centred, it can move 150
        // sideways and 300 up or down before an edge of it enters the view.
        content = MakeRect("Content", view->transform(), {0, 0}, {600, 900})->rectTransform();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
    }

    Image* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollViews, NormalisedPositionMapsTheContentEdgesToTheView) {
    struct Case {
        Vec2 normalized;
        Vec2 anchored; // content centre relative to the view centre
    };
    // At (0, 0) the lower left corners meet, which puts the content's centre at (600 - 300) / 2 =
    // 150 and (900 - 300) / 2 = 300. At (1, 1) the signs turn round, and 0.5 is centred.
    const Case cases[] = {
        {{0, 0}, {150, 300}}, {{1, 1}, {-150, -300}}, {{0.5f, 0.5f}, {0, 0}}, {{0.5f, 0}, {0, 300}}};
    for (const Case& c : cases) {
        scroll->SetNormalizedPosition(c.normalized);
        EXPECT_NEAR(content->anchoredPosition().x, c.anchored.x, 1e-3f);
        EXPECT_NEAR(content->anchoredPosition().y, c.anchored.y, 1e-3f);
        EXPECT_NEAR(scroll->normalizedPosition().x, c.normalized.x, 1e-4f);
        EXPECT_NEAR(scroll->normalizedPosition().y, c.normalized.y, 1e-4f);
    }
    // Setting one axis leaves the other alone: x keeps the 0 of the last case.
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->anchoredPosition().y, -300, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f);
}

TEST_F(ScrollViews, DraggingIsClampedToTheContentEdges) {
    scroll->SetHorizontal(false);
    InputInjector::PointerDown(Screen({0, 0}));
    Step();
    // The pointer leaves the view, which ends at y = 150, and the drag still counts. A move of 500
    // is cut to the 300 that the content has room for.
    InputInjector::PointerMove(Screen({100, 500}));
    Step();
    InputInjector::PointerUp(Screen({100, 500}));
    Step();
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f) << "horizontal scrolling is off";
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f) << "stops with the content's bottom at the view's";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);

    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    // The content's y is 300 - 600 * n, so n = -1 gives 900, far past the edge. Unrestricted
    // movement lets it stay there.
    scroll->SetNormalizedPosition({0.5f, -1.0f});
    EXPECT_NEAR(content->anchoredPosition().y, 900, 1e-3f);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // The position is checked after a frame has run with the clamped type, which brings the
    // content back to the nearest edge at 300.
    Step();
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f) << "clamped again after the frame's updates";
}

TEST_F(ScrollViews, TheWheelScrollsTheViewUnderThePointer) {
    struct Case {
        const char* name;
        bool horizontal;
        bool vertical;
        Vec2 wheel;
        Vec2 moved; // content movement in canvas units
    };
    // Expected distances are built from the class's own constant, so they follow it if the
    // sensitivity changes.
    const float notch = ScrollRect::kDefaultScrollSensitivity;
    // Wheel up moves the content down to show what lies above. On a view with one axis, the other
    // wheel direction is used for it: sideways -1 moves a vertical view like one notch down. With
    // both axes off nothing moves.
    const Case cases[] = {
        {"WheelUpShowsWhatLiesAbove", true, true, {0, 1}, {0, -notch}},
        {"WheelDownShowsWhatLiesBelow", true, true, {0, -2}, {0, 2 * notch}},
        {"SidewaysWheelOnAVerticalView", false, true, {-1, 0}, {0, notch}},
        {"VerticalWheelOnAHorizontalView", true, false, {0, 1}, {-notch, 0}},
        {"NeitherAxis", false, false, {0, 1}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scroll->SetHorizontal(c.horizontal);
        scroll->SetVertical(c.vertical);
        // Starting from the middle leaves 150 units of room in x and 300 in y, so a movement is
        // not cut short as long as a notch is at most 150.
        scroll->SetNormalizedPosition({0.5f, 0.5f});
        const Vec2 before = content->anchoredPosition();
        // The wheel acts on what lies under the pointer, so the pointer is placed first.
        InputInjector::PointerMove(Screen({0, 0}));
        InputInjector::Scroll(c.wheel);
        Step();
        EXPECT_NEAR(content->anchoredPosition().x - before.x, c.moved.x, 1e-3f);
        EXPECT_NEAR(content->anchoredPosition().y - before.y, c.moved.y, 1e-3f);
    }
}

TEST_F(ScrollViews, TheWheelStopsAtTheEdgesAndOnlyOverTheView) {
    scroll->SetHorizontal(false);
    // At the top the content can't move further down, so five notches up must leave the position
    // at 1.
    scroll->SetVerticalNormalizedPosition(1.0f);
    InputInjector::PointerMove(Screen({0, 0}));
    InputInjector::Scroll({0, 5});
    Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "already at the top";

    const Vec2 before = content->anchoredPosition();
    // The view ends at x = 150, so the pointer is outside it. From the top a wheel down would have
    // room to scroll, so an unchanged y shows that the event did not reach the view.
    InputInjector::PointerMove(Screen({300, 0}));
    InputInjector::Scroll({0, -1});
    Step();
    EXPECT_NEAR(content->anchoredPosition().y, before.y, 1e-3f) << "the pointer is beside the view";
}

} // namespace
