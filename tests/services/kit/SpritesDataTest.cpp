/*
 * Checks sprite lookup by name, first within one SpritesData and then across the sets held by a
 * SpritesHandler. In both, the last entry with a given name wins and null entries are passed over.
 */
#include "services/ui/SpritesData.h"

#include <gtest/gtest.h>

#include <memory>

using Vantrel::SpritesData;
using Vantrel::SpritesHandler;

namespace {

// Each call makes a separate object, so sprites sharing a name can still be told apart by pointer.
Engine::SpritePtr NewSprite(const std::string& name) {
    return std::make_shared<Engine::Sprite>(nullptr, Engine::Rect{0, 0, 4, 4}, name);
}

std::shared_ptr<SpritesData> Set(std::vector<Engine::SpritePtr> sprites) {
    auto set = std::make_shared<SpritesData>();
    set->m_SpriteList = std::move(sprites);
    return set;
}

TEST(SpritesDataTest, LookupByNameSkipsEmptyEntries) {
    const Engine::SpritePtr key = NewSprite("key");
    auto set = Set({nullptr, key, nullptr});
    EXPECT_EQ(set->Find("key"), key);
    EXPECT_EQ(set->Find("door"), nullptr);
    EXPECT_EQ(set->Find(""), nullptr);
    EXPECT_EQ(SpritesData().Find("key"), nullptr) << "a set without sprites";
}

TEST(SpritesDataTest, NameListedTwiceGivesItsLastEntry) {
    const Engine::SpritePtr first = NewSprite("lamp");
    const Engine::SpritePtr last = NewSprite("lamp");
    EXPECT_EQ(Set({first, last})->Find("lamp"), last);
}

// AddSprite keeps the sprite already present under a name, whereas a name doubled in the list
// itself resolves to its last entry.
TEST(SpritesDataTest, AddIgnoresNothingAndNamesAlreadyThere) {
    auto set = Set({NewSprite("a")});
    const Engine::SpritePtr other = NewSprite("a");
    set->AddSprite(nullptr);
    set->AddSprite(other);
    EXPECT_EQ(set->m_SpriteList.size(), 1u);
    EXPECT_NE(set->Find("a"), other);
    const Engine::SpritePtr b = NewSprite("b");
    set->AddSprite(b);
    EXPECT_EQ(set->Find("b"), b);
    EXPECT_EQ(set->m_SpriteList.size(), 2u);
    set->ClearAllSprites();
    EXPECT_TRUE(set->m_SpriteList.empty());
    // "b" was found before the clear, so a lookup that remembered earlier answers would fail here.
    EXPECT_EQ(set->Find("b"), nullptr);
}

TEST(SpritesHandlerTest, SetsAreSearchedFromTheLastSkippingMissingOnes) {
    const Engine::SpritePtr early = NewSprite("coin");
    const Engine::SpritePtr late = NewSprite("coin");
    const Engine::SpritePtr only = NewSprite("gem");
    // "coin" is in the first and last sets, so the last supplies it. "gem" is only in the first,
    // so the search must get past the null set.
    const SpritesHandler handler({Set({early, only}), nullptr, Set({late})});
    EXPECT_EQ(handler.FindSprite("coin"), late);
    EXPECT_EQ(handler.FindSprite("gem"), only);
    EXPECT_EQ(handler.FindSprite("star"), nullptr);
    EXPECT_EQ(SpritesHandler({}).FindSprite("coin"), nullptr);
}

} // namespace
