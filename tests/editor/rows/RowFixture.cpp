/*
 * Works the editor's rows through their own widgets and checks what came of it. SetUp leaves one
 * new item selected and counts redraw events until TearDown. Commit forgets earlier toasts and
 * console lines before it ends an edit, and ExpectSaid judges what has gathered since, so the
 * check belongs straight after its commit. The Txt overloads turn entry values into text, which
 * lets one table compare numbers, flags and lists alike.
 */
#include "editor/rows/RowFixture.h"

#include "core/event/EventSystem.h"
#include "editor/props/GroupHeight.h"

#include <charconv>

namespace EditorTest {

std::string Txt(int v) {
    return std::to_string(v);
}

std::string Txt(float v) {
    char buffer[32];
    // Gives the shortest text that reads back as the same float, such as "0.5". No terminator is
    // written, so the string is built from the range up to end.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, end);
}

std::string Txt(bool v) {
    return v ? "true" : "false";
}

std::string Txt(const std::string& v) {
    return v;
}

std::string Txt(const std::optional<std::string>& v) {
    return v ? *v : "<null>";
}

std::string Txt(const std::vector<int>& v) {
    std::string out;
    // The bar goes before every element but the first: {3, 7} gives "3|7" and an empty list gives
    // "".
    for (std::size_t i = 0; i < v.size(); ++i)
        out += (i ? "|" : "") + std::to_string(v[i]);
    return out;
}

std::string Txt(const std::vector<std::string>& v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i)
        out += (i ? "|" : "") + v[i];
    return out;
}

void RowFixture::SetUp() {
    PropsFixture::SetUp();
    // A skip in the base SetUp only leaves that function, so this one has to stop by itself.
    if (IsSkipped()) return;
    // The handler holds this fixture's address, so TearDown must unregister it. Registering before
    // the item is made lets redraws sent by the next two steps count too.
    m_RedrawToken = Vantrel::EventSystem::S().Register(
        Vantrel::GEID::UpdateGamingObject, [this](int, const Vantrel::EventParams&) { ++redraws; });
    NewItems(1);
    Doc().ChoiceCurrentItem(0);
}

void RowFixture::TearDown() {
    // The token is still 0 when SetUp was skipped, as TearDown runs even then.
    if (m_RedrawToken) Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::UpdateGamingObject, m_RedrawToken);
    PropsFixture::TearDown();
}

void RowFixture::Commit(Engine::InputField* field, const std::string& text) {
    tips.clear();
    log.Clear();
    if (text.find_first_of("\r\n") == std::string::npos) {
        Type(field, text);
        return;
    }
    // A single-line field drops line breaks as they are typed; the row's handler must cope with a text that
    // still holds them (a multi-line field's), so it gets the text as the end of the edit.
    ASSERT_NE(field, nullptr);
    field->onEndEdit().Invoke(text);
}

// Tip and Note need a message. Only Console accepts null, which then means that the exception is
// the one line logged.
void RowFixture::ExpectSaid(const char* message, Channel channel) {
    const bool exception = log.Contains(Engine::ConsoleLevel::Exception, "Exception");
    if (channel == Channel::Note) {
        EXPECT_FALSE(exception);
        EXPECT_TRUE(tips.empty());
        EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Info, message)) << message;
        return;
    }
    if (!message && channel == Channel::None) {
        EXPECT_TRUE(tips.empty());
        EXPECT_FALSE(exception);
        return;
    }
    EXPECT_TRUE(exception) << "the parse exception goes to the console first";
    if (channel == Channel::Tip) {
        EXPECT_EQ(tips, std::vector<std::string>{message});
        EXPECT_FALSE(log.Contains(Engine::ConsoleLevel::Info, message));
    } else {
        EXPECT_TRUE(tips.empty());
        if (message) {
            EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Info, message)) << message;
        } else {
            EXPECT_EQ(log.Lines().size(), 1u) << "the parse exception alone";
        }
    }
}

void RowFixture::Tap(Engine::Button* button) {
    ASSERT_NE(button, nullptr);
    button->onClick().Invoke();
}

void RowFixture::Flip(Engine::Toggle* toggle) {
    ASSERT_NE(toggle, nullptr);
    toggle->SetIsOn(!toggle->isOn());
}

void RowFixture::Choose(Engine::Dropdown* list, int position) {
    ASSERT_NE(list, nullptr);
    list->SetValue(position);
}

std::vector<std::string> RowFixture::Options(const Engine::Dropdown* list) {
    std::vector<std::string> texts;
    if (list)
        for (const auto& option : list->options())
            texts.push_back(option.text);
    return texts;
}

float RowFixture::GroupHeightOfObject(const Engine::GameObject& go) {
    return GroupHeight::Of(go);
}

} // namespace EditorTest
