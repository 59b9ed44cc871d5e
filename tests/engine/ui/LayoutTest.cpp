// Layout groups, size fitting, immediate rebuilds and when a frame redoes a layout.
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

// A child's rectangle relative to its parent's top-left corner: x, y down from the top, width, height.
struct Placed {
    float x, y, w, h;
};

// Turns the engine's coordinates, with y up and measured from the pivot, into distances from the
// parent's top-left corner. A 50 x 40 child at local (-165, 25) with a centred pivot in a 400 x
// 100 parent gives x = -165 - 25 + 200 = 10 and y = 50 - (25 + 20) = 5. Rotation and scale are not
// taken into account, so it suits only children that have neither.
Placed PlacedIn(const GameObject* child) {
    const RectTransform* r = child->rectTransform();
    const Rect parent = r->parentRect();
    const Rect own = r->rect();
    const Vec3 local = r->localPosition();
    return {local.x + own.xMin() - parent.xMin(), parent.yMax() - (local.y + own.yMax()), own.width,
            own.height};
}

void ExpectPlaced(const GameObject* child, Placed expected) {
    const Placed p = PlacedIn(child);
    EXPECT_NEAR(p.x, expected.x, 0.01f) << child->name();
    EXPECT_NEAR(p.y, expected.y, 0.01f) << child->name();
    EXPECT_NEAR(p.w, expected.w, 0.01f) << child->name();
    EXPECT_NEAR(p.h, expected.h, 0.01f) << child->name();
}

class Layouts : public UiTest::UiFixture {
protected:
    GameObject* Container(Vec2 size) { return MakeRect("Container", nullptr, {0, 0}, size); }
    // Creates the children in the order of their sizes, which is also the order a group places
    // them in. They all start at (0, 0), so a group that does nothing is noticed.
    std::vector<GameObject*> Children(GameObject* parent, const std::vector<Vec2>& sizes) {
        std::vector<GameObject*> out;
        for (size_t i = 0; i < sizes.size(); ++i)
            out.push_back(MakeRect("c" + std::to_string(i), parent->transform(), {0, 0}, sizes[i]));
        return out;
    }
};

// One setup of the row test. The two flags are applied to width and height alike, and the list
// needs one entry for each of the test's two children, in the same order.
struct RowCase {
    const char* what;
    bool control;
    bool expand;
    TextAnchor alignment;
    std::vector<Placed> placed;
};

class RowLayouts : public Layouts, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowLayouts, HorizontalGroupPlacesChildrenLeftToRight) {
    const RowCase& c = GetParam();
    GameObject* row = Container({400, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    // The first two values take 20 off the width and the last two take 10 off the height, which
    // leaves 380 x 90 for the children.
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(20);
    group->SetChildControlWidth(c.control);
    group->SetChildControlHeight(c.control);
    group->SetChildForceExpandWidth(c.expand);
    group->SetChildForceExpandHeight(c.expand);
    group->SetChildAlignment(c.alignment);
    const auto children = Children(row, {{50, 40}, {100, 60}});
    // Lays out at once, so the results can be read without running a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(row->rectTransform());
    for (size_t i = 0; i < children.size(); ++i)
        ExpectPlaced(children[i], c.placed[i]);
}

// The centred row starts at 10 + (380 - 170) / 2 = 115, and its children at 5 + (90 - 40) / 2 = 30
// and 5 + (90 - 60) / 2 = 20 from the top. When expanding, the second slot starts at 10 + 155 + 20
// = 185. Controlled and expanding children get (380 - 20) / 2 = 180 each. Spacing is kept even
// between children of zero width, hence x = 30 in the last case.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowLayouts,
    ::testing::Values(
        // Own sizes, packed from the left, aligned at the top.
        RowCase{"packed", false, false, TextAnchor::UpperLeft, {{10, 5, 50, 40}, {80, 5, 100, 60}}},
        // Packed and centred: content 170 wide in 380 of room.
        RowCase{"centred", false, false, TextAnchor::MiddleCenter, {{115, 30, 50, 40}, {185, 20, 100, 60}}},
        // Expanding slots share the spare room (210 between two: 155 and 205); own sizes sit at their start.
        RowCase{"expand", false, true, TextAnchor::UpperLeft, {{10, 5, 50, 40}, {185, 5, 100, 60}}},
        // Controlled and expanding: children without preferred sizes share the width and take the height.
        RowCase{"control+expand", true, true, TextAnchor::UpperLeft, {{10, 5, 180, 90}, {210, 5, 180, 90}}},
        // Controlled without expansion: preferred sizes (none here), so zero widths.
        RowCase{"control", true, false, TextAnchor::UpperLeft, {{10, 5, 0, 0}, {30, 5, 0, 0}}}));

TEST_F(Layouts, VerticalGroupStacksDownAndReportsItsSize) {
    GameObject* column = Container({300, 500});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(10);
    // The third value is the top padding, so the first child starts 20 down.
    group->SetPadding({0, 0, 20, 0});
    group->SetChildForceExpandHeight(false);
    group->SetChildForceExpandWidth(false);
    const auto children = Children(column, {{100, 50}, {200, 80}, {50, 30}});
    LayoutRebuilder::ForceRebuildLayoutImmediate(column->rectTransform());
    ExpectPlaced(children[0], {0, 20, 100, 50});
    ExpectPlaced(children[1], {0, 80, 200, 80});
    // Each child starts below the one before it plus the spacing: 20 + 50 + 10 = 80, then 80 + 80
    // + 10 = 170.
    ExpectPlaced(children[2], {0, 170, 50, 30});
    EXPECT_FLOAT_EQ(group->preferredHeight(), 20 + 50 + 10 + 80 + 10 + 30);
    // Across the stacking direction the widest child decides, not the sum.
    EXPECT_FLOAT_EQ(group->preferredWidth(), 200);
    // Inactive children take no room.
    children[1]->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column->rectTransform());
    // The hidden child's spacing goes as well as its height: 20 + 50 + 10 = 80.
    ExpectPlaced(children[2], {0, 80, 50, 30});
}

TEST_F(Layouts, FitterSizesAListToItsRowsAndTextRowsToTheirLines) {
    GameObject* list = Container({400, 10});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    // The rows must get their width before their heights are worked out, because the number of
    // lines a text wraps to depends on it. Heights taken at the initial width of 10 would be far
    // too large.
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(4);
    // Only the height is fitted. The width stays 400 and is what the rows are given.
    list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Text* one = MakeRect("One", list->transform(), {0, 0}, {10, 10})->AddComponent<Text>();
    one->SetFontSize(30);
    one->SetText("one line");
    Text* many = MakeRect("Many", list->transform(), {0, 0}, {10, 10})->AddComponent<Text>();
    many->SetFontSize(30);
    many->SetText("a longer text that has to wrap over several lines in a four hundred unit row");
    LayoutRebuilder::ForceRebuildLayoutImmediate(list->rectTransform());

    const float oneHeight = one->rectTransform()->rect().height;
    const float manyHeight = many->rectTransform()->rect().height;
    // Rules out an empty result. With a height of zero the comparison below would hold for nearly
    // any second row.
    EXPECT_GT(oneHeight, 20);
    EXPECT_GT(manyHeight, 2.5f * oneHeight) << "the long text wraps at the row's width";
    EXPECT_FLOAT_EQ(one->rectTransform()->rect().width, 400);
    // The list started 10 high and must grow to both rows plus the one gap of 4 between them.
    EXPECT_NEAR(list->rectTransform()->rect().height, oneHeight + 4 + manyHeight, 0.01f);
}

// Checks the fourth of five children, because its place depends on the number of columns, the
// corner and the direction of filling. With three columns it opens the second row, and with two it
// ends it. Starting at the right swaps the columns, but the block of two stays at the left edge,
// so the fourth cell is at x 0. Filling downwards in two rows puts it second in the second column.
TEST_F(Layouts, GridFillsRowsFromItsStartCorner) {
    struct Case {
        GridLayoutGroup::Constraint constraint;
        int count;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        Placed fourth;
    };
    const Case cases[] = {
        // 330 wide fits three 100-wide cells with 10 between them.
        {GridLayoutGroup::Constraint::Flexible,
         0,
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         {0, 60, 100, 50}},
        {GridLayoutGroup::Constraint::FixedColumnCount,
         2,
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         {110, 60, 100, 50}},
        {GridLayoutGroup::Constraint::FixedColumnCount,
         2,
         GridLayoutGroup::Corner::UpperRight,
         GridLayoutGroup::Axis::Horizontal,
         {0, 60, 100, 50}},
        {GridLayoutGroup::Constraint::FixedRowCount,
         2,
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Vertical,
         {110, 60, 100, 50}},
    };
    for (const Case& c : cases) {
        GameObject* grid = Container({330, 300});
        auto* group = grid->AddComponent<GridLayoutGroup>();
        group->SetCellSize({100, 50});
        group->SetSpacing({10, 10});
        group->SetConstraint(c.constraint);
        // The flexible case has no count, so the group's own value is left alone.
        if (c.count) group->SetConstraintCount(c.count);
        group->SetStartCorner(c.corner);
        group->SetStartAxis(c.axis);
        // The sizes of 1 x 1 must be replaced by the cell size.
        const auto children = Children(grid, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
        LayoutRebuilder::ForceRebuildLayoutImmediate(grid->rectTransform());
        ExpectPlaced(children[3], c.fourth);
        // Removes the grid so that each case starts with its own container.
        Destroy(grid);
    }
}

TEST_F(Layouts, FramesRedoALayoutOnlyWhenItsInputsChange) {
    GameObject* row = Container({400, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    const auto children = Children(row, {{50, 40}, {100, 60}});
    // No rebuild is forced in this test: a new group has to be laid out by the frame itself.
    Step();
    ExpectPlaced(children[1], {50, 0, 100, 60});

    // Moved by hand (as a tween would): it stays while nothing the layout reads changes.
    children[1]->rectTransform()->SetAnchoredPosition({300, -50});
    Step(3);
    // Compared exactly, since nothing should have written the position again. A group that ran
    // every frame would undo such movement.
    EXPECT_EQ(children[1]->rectTransform()->anchoredPosition(), Vec2(300, -50));

    // A size change of a sibling redoes the row.
    children[0]->rectTransform()->SetSizeDelta({80, 40});
    Step();
    // The redo also takes back the position set by hand: the child returns to the row, right after
    // the sibling's new width of 80.
    ExpectPlaced(children[1], {80, 0, 100, 60});
    // So does a setting, and a new child.
    group->SetSpacing(5);
    Step();
    ExpectPlaced(children[1], {85, 0, 100, 60});
    GameObject* third = MakeRect("third", row->transform(), {0, 0}, {10, 10});
    Step();
    // 80 + 5 + 100 + 5 = 190.
    ExpectPlaced(third, {190, 0, 10, 10});
}

TEST_F(Layouts, NestedGroupsLayOutInOnePass) {
    GameObject* outer = Container({500, 500});
    auto* column = outer->AddComponent<VerticalLayoutGroup>();
    // The column sets the inner row's height, so it needs that row's preferred height first, which
    // in turn comes from the cells. Sizes are gathered from the inside out and then handed down
    // from the outside in.
    column->SetChildControlHeight(true);
    column->SetChildControlWidth(true);
    column->SetChildForceExpandHeight(false);
    GameObject* inner = MakeRect("Inner", outer->transform(), {0, 0}, {10, 10});
    auto* row = inner->AddComponent<HorizontalLayoutGroup>();
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    const auto cells = Children(inner, {{60, 70}, {60, 90}});
    GameObject* after = MakeRect("After", outer->transform(), {0, 0}, {10, 10});
    after->AddComponent<Image>();
    LayoutRebuilder::ForceRebuildLayoutImmediate(outer->rectTransform());
    // One rebuild of the outer group is enough. The inner row gets the column's full width and the
    // height of its tallest cell, 90 rather than the 70 of the first.
    ExpectPlaced(inner, {0, 0, 500, 90});
    ExpectPlaced(cells[1], {60, 0, 60, 90});
    // An image with nothing set on it has no preferred height, so the controlled height drops from
    // 10 to 0. Its position still shows that the inner row's final height was used.
    ExpectPlaced(after, {0, 90, 500, 0});
}

} // namespace
