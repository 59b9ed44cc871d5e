/*
 * Exercises how S() gets hold of a scene component: it takes an active one, makes one on a
 * persistent root object when there is none, and runs OnSingletonInit. The tests judge the result
 * by pointer identity, by counters in the component and by counting scene roots by name. Each test
 * reads a subclass of its own, so an instance or count from one test can't disturb another.
 */
#include "core/singleton/MonoSingleton.h"

#include "engine/GameObject.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using Vantrel::MonoSingleton;

namespace {

int CountRoots(const std::string& name) {
    int count = 0;
    for (Engine::GameObject* root : Engine::SceneRoots())
        if (root->name() == name) ++count;
    return count;
}

class MonoSingletonTest : public ::testing::Test {
protected:
    TestSupport::HeadlessApp app;
};

class AudioLikeMgr : public MonoSingleton<AudioLikeMgr> {
public:
    int initialised = 0;
    void OnSingletonInit() override { ++initialised; }
};

TEST_F(MonoSingletonTest, FirstReadMakesAPersistentObjectNamedAfterTheClass) {
    AudioLikeMgr& instance = AudioLikeMgr::S();
    EXPECT_EQ(&AudioLikeMgr::S(), &instance);
    EXPECT_EQ(instance.initialised, 1);
    EXPECT_EQ(CountRoots("Singleton of AudioLikeMgr"), 1);
    EXPECT_TRUE(instance.gameObject()->persistent());
}

class PlacedMgr : public MonoSingleton<PlacedMgr> {
public:
    int initialised = 0;
    void OnSingletonInit() override { ++initialised; }
};

TEST_F(MonoSingletonTest, ActiveInstanceInTheSceneIsTakenAsItIs) {
    // The host object has another name, so zero roots named after the class shows that S() made
    // nothing.
    Engine::GameObject* placed = Engine::GameObject::Create("Canvas");
    PlacedMgr* component = placed->AddComponent<PlacedMgr>();
    EXPECT_EQ(&PlacedMgr::S(), component);
    EXPECT_EQ(component->initialised, 1);
    EXPECT_EQ(CountRoots("Singleton of PlacedMgr"), 0);
    EXPECT_FALSE(placed->persistent()) << "a found instance is not marked to survive scene loads";
}

class RebornMgr : public MonoSingleton<RebornMgr> {
public:
    int initialised = 0;
    void OnSingletonInit() override { ++initialised; }
};

TEST_F(MonoSingletonTest, DestroyedInstanceIsMadeAgainOnTheNextRead) {
    RebornMgr* first = &RebornMgr::S();
    Engine::Destroy(first->gameObject());
    // The step lets the destruction go through before the next read.
    app.Step();
    RebornMgr* second = &RebornMgr::S();
    // A count of 1 means a fresh component, since a reused one would show 2.
    EXPECT_EQ(second->initialised, 1);
    EXPECT_EQ(CountRoots("Singleton of RebornMgr"), 1);
    EXPECT_EQ(&RebornMgr::S(), second);
}

class ShakyMgr : public MonoSingleton<ShakyMgr> {
public:
    int attempts = 0;
    void OnSingletonInit() override {
        // Throws on the first attempt only, so a count of 2 can come only from a second call on
        // the same component.
        if (++attempts == 1) throw std::runtime_error("init failed");
    }
};

TEST_F(MonoSingletonTest, FailedInitialisationIsRetriedOnTheSameComponent) {
    EXPECT_THROW(ShakyMgr::S(), std::runtime_error);
    ShakyMgr& instance = ShakyMgr::S();
    EXPECT_EQ(instance.attempts, 2);
    EXPECT_EQ(CountRoots("Singleton of ShakyMgr"), 1) << "the second read found the component of the first";
}

class DisposedMgr : public MonoSingleton<DisposedMgr> {};

TEST_F(MonoSingletonTest, DisposeDestroysTheObject) {
    DisposedMgr::S().Dispose();
    // No step comes between, so the object has to be gone as soon as Dispose returns.
    EXPECT_EQ(CountRoots("Singleton of DisposedMgr"), 0);
}

class QuitMgr : public MonoSingleton<QuitMgr> {};

TEST_F(MonoSingletonTest, AfterQuitTheLiveInstanceServesAndNoNewOneIsMade) {
    QuitMgr* live = &QuitMgr::S();
    QuitMgr::mOnApplicationQuit = true;
    EXPECT_EQ(&QuitMgr::S(), live);
    Engine::Destroy(live->gameObject());
    app.Step();
    EXPECT_THROW(QuitMgr::S(), Vantrel::InvalidOperationException);
    EXPECT_EQ(CountRoots("Singleton of QuitMgr"), 0);
    // The flag is static and outlives the test; while it is set, a read with no live instance
    // throws.
    QuitMgr::mOnApplicationQuit = false;
    QuitMgr::S();
    EXPECT_EQ(CountRoots("Singleton of QuitMgr"), 1);
}

} // namespace
