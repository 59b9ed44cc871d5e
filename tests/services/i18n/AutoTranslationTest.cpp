/*
 * Checks that a translation component puts the text of its key into the text widget beside it, and
 * when that text is refreshed. The tests replace the language table, then either send the
 * switch-finished event or call ReTranslationAll, and read the widget. Loading a table does not
 * change what is shown, so the texts before and after the trigger tell which step did the work.
 * The table and the event system are shared across the process, so the fixture loads its own texts
 * for each test.
 */
#include "services/i18n/AutoTranslation.h"
#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "services/config/TableTestUtil.h"
#include "services/config/tables/LanguageTable.h"
#include "services/i18n/TextExtension.h"
#include "services/ui/UIRoot.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

namespace {

using Vantrel::AutoTranslation;

// Makes the given texts the current language table. The rows are turned into bytes and read back,
// and the result is not kept: reading the bytes is what puts the new table in place for later
// lookups.
void LoadLanguage(std::vector<std::pair<std::string, std::string>> texts) {
    auto table = std::make_shared<LanguageTable>();
    int32_t id = 0;
    for (auto& [key, value] : texts) {
        auto row = std::make_shared<TDLanguage>();
        row->Id = ++id;
        row->Key = key;
        row->Value = value;
        table->list.push_back(row);
    }
    Vantrel::Utility::Protobuf::FromBytes<LanguageTable>(Vantrel::Utility::Protobuf::ToBytes(*table));
}

void SwitchFinished() {
    Vantrel::EventSystem::S().Send(Vantrel::EngineEventID::OnLanguageTableSwitchFinish);
}

class AutoTranslationTest : public testing::Test {
protected:
    // The App is a member, so it is already running when this body loads the texts.
    AutoTranslationTest() { LoadLanguage({{"Start", "Start"}, {"Left", "{0} left of {1}"}}); }

    // An object with a text widget and a translation of `key`.
    AutoTranslation* Translated(const std::string& key) {
        Engine::GameObject* object = Engine::GameObject::CreateUI("Label");
        // The text widget must be there before the translation is added, because the translation
        // looks for it at that moment and logs an error if it finds none.
        object->AddComponent<Engine::Text>();
        auto* translation = object->AddComponent<AutoTranslation>();
        translation->SetKey(key);
        return translation;
    }
    static std::string Shown(const AutoTranslation* translation) {
        return translation->GetComponent<Engine::Text>()->text();
    }

    TestSupport::HeadlessApp m_App;
};

TEST_F(AutoTranslationTest, ShowsTheKeysTextAndRefreshesWhenTheSwitchFinishes) {
    AutoTranslation* translation = Translated("Start");
    EXPECT_EQ(Shown(translation), "Start");
    LoadLanguage({{"Start", "\xE5\xBC\x80\xE5\xA7\x8B"}});
    EXPECT_EQ(Shown(translation), "Start") << "only the finish event refreshes";
    SwitchFinished();
    EXPECT_EQ(Shown(translation), "\xE5\xBC\x80\xE5\xA7\x8B");
}

TEST_F(AutoTranslationTest, UnsetOrUnknownKeyShowsTheEmptyText) {
    AutoTranslation* unset = Translated("");
    AutoTranslation* unknown = Translated("Nope");
    EXPECT_EQ(Shown(unset), "");
    EXPECT_EQ(Shown(unknown), "");
}

TEST_F(AutoTranslationTest, ValuesFillTheNumberedPlaceholders) {
    Engine::GameObject* object = Engine::GameObject::CreateUI("Count");
    Engine::Text* text = object->AddComponent<Engine::Text>();
    // The values go in by number: {0} becomes 3 and {1} becomes 5.
    Vantrel::TextExtension::SetTranText(*text, "Left", {"3", "5"});
    EXPECT_EQ(text->text(), "3 left of 5");
    Vantrel::TextExtension::SetTranText(*text, "Start", {});
    // The event would bring back "3 left of 5" if the earlier key still had a say.
    SwitchFinished();
    EXPECT_EQ(text->text(), "Start") << "the last translation added wins";
}

TEST_F(AutoTranslationTest, MalformedFormatIsLoggedAndShownAsItStands) {
    LoadLanguage({{"Bad", "{0"}});
    TestSupport::ConsoleCapture log;
    Engine::GameObject* object = Engine::GameObject::CreateUI("Bad");
    object->AddComponent<Engine::Text>();
    auto* translation = object->AddComponent<AutoTranslation>();
    // "{0" has no closing brace, so formatting fails; the raw text is shown in place of an empty
    // label.
    translation->SetKeyValue("Bad", {"x"});
    EXPECT_EQ(Shown(translation), "{0");
    EXPECT_FALSE(ConfigTest::Errors(log).empty());
}

TEST_F(AutoTranslationTest, WithoutATextWidgetItLogsTheObject) {
    TestSupport::ConsoleCapture log;
    Engine::GameObject* object = Engine::GameObject::CreateUI("Plain");
    // Adding the component is enough to get the message; no key is set.
    object->AddComponent<AutoTranslation>();
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Error, "Not Find Text Componment On:Plain"));
}

TEST_F(AutoTranslationTest, DestroyedTranslationsStopListening) {
    AutoTranslation* translation = Translated("Start");
    Engine::Destroy(translation->gameObject());
    // Destruction is carried out by the frame, so one step is needed before the event. The pointer
    // must not be used after it. There is no expectation here: the test fails by crashing if the
    // event still reaches the destroyed component.
    m_App.Step();
    SwitchFinished();
}

TEST_F(AutoTranslationTest, CopiesRegisterOnceAndTranslateThemselves) {
    AutoTranslation* original = Translated("Start");
    Engine::GameObject* copy = Engine::Instantiate(*original->gameObject());
    AutoTranslation* copied = copy->GetComponent<AutoTranslation>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->reigstered);
    // The copy must point at its own widget. If it kept the original's, the event would write to
    // the wrong label and the copy would stay at "Start".
    EXPECT_EQ(copied->m_Text.get(), copy->GetComponent<Engine::Text>());
    LoadLanguage({{"Start", "Go"}});
    SwitchFinished();
    EXPECT_EQ(Shown(copied), "Go");
    EXPECT_EQ(Shown(original), "Go");
}

TEST_F(AutoTranslationTest, ReTranslationAllRefreshesActiveObjectsBelowTheUIRoot) {
    AutoTranslation* outside = Translated("Start");
    LoadLanguage({{"Start", "Again"}});
    // This object was made while the table said "Start" and has no UI root above it, so it keeps
    // that text to the end of the test.
    AutoTranslation::ReTranslationAll();
    EXPECT_EQ(Shown(outside), "Start") << "no UI root, nothing refreshed";

    Engine::GameObject* root = Engine::GameObject::CreateUI("UIRoot");
    root->AddComponent<Vantrel::UIRoot>();
    // These three are created after the second table was loaded and so begin with "Again". That is
    // why the inactive one is expected to show "Again" and the outside one "Start".
    AutoTranslation* active = Translated("Start");
    AutoTranslation* inactive = Translated("Start");
    AutoTranslation* deep = Translated("Start");
    active->transform()->SetParent(root->transform(), false);
    inactive->transform()->SetParent(root->transform(), false);
    // A grandchild of the root shows that the search goes deeper than direct children.
    deep->transform()->SetParent(active->transform(), false);
    inactive->gameObject()->SetActive(false);
    LoadLanguage({{"Start", "Once more"}});
    AutoTranslation::ReTranslationAll();
    EXPECT_EQ(Shown(active), "Once more");
    EXPECT_EQ(Shown(deep), "Once more");
    EXPECT_EQ(Shown(inactive), "Again");
    EXPECT_EQ(Shown(outside), "Start") << "an object outside the UI root keeps its text";
}

} // namespace
