#pragma once
// The real editor with one new item selected, and helpers for the behaviour rows: a group and its shown rows
// by row class, its add button, and tables of texts committed in a row's fields with the value each leaves in
// the entry and the message it gives on the console or the toast.
#include "editor/props/EditorComGroup.h"
#include "editor/props/PropsFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace EditorTest {

// Where a message went: after the parse exception to the console or the toast, or a console line alone.
enum class Channel { None, Console, Tip, Note };

// The messages of a state text that does not parse, on the toast and on the console.
inline constexpr const char* kStateTip = "ChangeStateIndex Format is wrong.";
inline constexpr const char* kStateLine = "ChangeStateIndex format is wrong.";

template <class Row> using EntryOf = typename Row::Kind::Entry;

// A text committed in one field of a row: the entry's field read back as text afterwards (null: unchanged),
// and the message given (null: none) with its channel.
template <class Row> struct TextCase {
    Engine::Ref<Engine::InputField> Row::*field;
    const char* typed;
    std::string (*read)(const EntryOf<Row>&);
    const char* expected;
    const char* message = nullptr;
    Channel channel = Channel::None;
};

// Values as the tables write them: floats in their shortest form, lists joined by "|".
std::string Txt(int v);
std::string Txt(float v);
std::string Txt(bool v);
std::string Txt(const std::string& v);
std::string Txt(const std::optional<std::string>& v);
std::string Txt(const std::vector<int>& v);
std::string Txt(const std::vector<std::string>& v);

class RowFixture : public PropsFixture {
protected:
    void SetUp() override;

    // The group of the row class in the property panel.
    template <class Row> static EditorComGroup<Row>& GroupOf() {
        auto* group = Engine::FindObjectOfType<EditorComGroup<Row>>();
        if (!group) throw std::logic_error("the property panel has no group of that row");
        return *group;
    }
    // Presses the group's add button.
    template <class Row> static void AddEntry() { GroupOf<Row>().m_AddBtn->onClick().Invoke(); }
    // The group's shown rows, in order.
    template <class Row> static std::vector<Row*> Shown() {
        std::vector<Row*> rows;
        Engine::Transform* group = GroupOf<Row>().transform();
        for (int i = 0; i < group->childCount(); ++i) {
            Engine::GameObject* go = group->GetChild(i)->gameObject();
            if (Row* row = go->GetComponent<Row>(); row && go->activeSelf()) rows.push_back(row);
        }
        return rows;
    }
    template <class Row> static Row& ShownRow(std::size_t i) {
        const std::vector<Row*> rows = Shown<Row>();
        if (i >= rows.size()) throw std::logic_error("no such row shown");
        return *rows[i];
    }
    // Clicks the button.
    static void Tap(Engine::Button* button);
    // Flips the check box as a click does, or picks the option at the position.
    static void Flip(Engine::Toggle* toggle);
    static void Choose(Engine::Dropdown* list, int position);
    static std::vector<std::string> Options(const Engine::Dropdown* list);

    // The group's height in canvas units.
    template <class Row> static float GroupHeightOf() {
        return GroupHeightOfObject(*GroupOf<Row>().gameObject());
    }
    template <class Row> static float RowHeightOf() { return GroupOf<Row>().RowHeight(); }

    // Commits the texts of the table in the row's fields, one by one, and checks each outcome; `entry` finds
    // the row's entry at that moment.
    template <class Row>
    void Run(Row& row, EntryOf<Row>* (*entry)(const Row&), const std::vector<TextCase<Row>>& cases) {
        for (const TextCase<Row>& c : cases) {
            SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
            const EntryOf<Row>* before = entry(row);
            ASSERT_NE(before, nullptr);
            const std::string old = c.read(*before);
            Commit((row.*c.field).get(), c.typed);
            const EntryOf<Row>* after = entry(row);
            ASSERT_NE(after, nullptr);
            EXPECT_EQ(c.read(*after), c.expected ? std::string(c.expected) : old);
            ExpectSaid(c.message, c.channel);
        }
    }

    // Types the text into the field and ends the edit, after forgetting what was said before; a text with
    // line breaks is handed to the end of the edit as it stands.
    void Commit(Engine::InputField* field, const std::string& text);
    // Checks that the last commit gave exactly this message (after the parse exception) on this channel, or
    // nothing at all for a null message.
    void ExpectSaid(const char* message, Channel channel);

    // UpdateGamingObject sends since the launch.
    int redraws = 0;

    void TearDown() override;

private:
    static float GroupHeightOfObject(const Engine::GameObject& go);
    std::uint64_t m_RedrawToken = 0;
};

} // namespace EditorTest
