/*
 * Checks the two stages of destroying objects and components: they vanish from lookups and run
 * their callbacks at once, and their memory is freed when the frame ends. Tracked components add
 * to a Counters struct, so a test can tell the callbacks from the destructor, and app.Step() is
 * what carries a test past the end of the frame. The scene tests apply the same checks to what a
 * scene load removes or keeps.
 */
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// The destroyed and freed counts are separate because the destructor runs later than OnDestroy.
struct Counters {
    int disabled = 0;
    int destroyed = 0;
    int freed = 0;
};

class Tracked : public Behaviour {
public:
    explicit Tracked(Counters* c) : m_Counters(c) {}
    ~Tracked() override { ++m_Counters->freed; }

protected:
    void OnDisable() override { ++m_Counters->disabled; }
    void OnDestroy() override { ++m_Counters->destroyed; }

private:
    Counters* m_Counters;
};

// Destroys its own object in Update and keeps touching itself afterwards.
class SelfDestroyer : public Behaviour {
public:
    int updatesAfter = 0;

protected:
    void Update() override {
        Destroy(gameObject());
        // Reads the name through the destroyed object, which works only while the memory lasts to
        // the end of the frame.
        updatesAfter += gameObject()->name().size() > 0 ? 1 : 0;
    }
};

// Has no callbacks and serves just as a type to look up.
class Marker : public Component {};

class DestroyFixture : public ::testing::Test {
protected:
    TestSupport::HeadlessApp app;
    Counters counters;
};

} // namespace

TEST_F(DestroyFixture, GoneFromLookupsAtOnceFreedAtEndOfFrame) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    auto* tracked = child->AddComponent<Tracked>(&counters);
    child->AddComponent<Marker>();
    // Refs are used because a raw pointer cannot tell that its object is gone.
    Ref<GameObject> childRef(child);
    Ref<Tracked> trackedRef(tracked);

    Destroy(child);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(trackedRef.alive());
    EXPECT_EQ(trackedRef.get(), nullptr);
    EXPECT_EQ(root->transform()->childCount(), 0);
    EXPECT_EQ(root->transform()->Find("child"), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), nullptr);
    EXPECT_EQ(FindObjectOfType<Tracked>(), nullptr);
    EXPECT_EQ(counters.disabled, 1);
    EXPECT_EQ(counters.destroyed, 1);
    EXPECT_EQ(counters.freed, 0) << "memory stays until the frame ends";

    app.Step();
    EXPECT_EQ(counters.freed, 1);
    // Freeing must not run OnDestroy a second time.
    EXPECT_EQ(counters.destroyed, 1);
}

TEST_F(DestroyFixture, DestroyTwiceOrNullIsHarmless) {
    GameObject* go = GameObject::Create("x");
    go->AddComponent<Tracked>(&counters);
    Destroy(go);
    // The memory is still there in this frame, so the repeated call meets an object already marked
    // and must not count again.
    Destroy(go);
    // The casts pick the overload, as a bare nullptr would fit both pointer types.
    Destroy(static_cast<GameObject*>(nullptr));
    Destroy(static_cast<Component*>(nullptr));
    app.Step();
    EXPECT_EQ(counters.destroyed, 1);
    EXPECT_EQ(counters.freed, 1);
}

TEST_F(DestroyFixture, SelfDestroyInsideUpdateIsSafe) {
    auto* s = GameObject::Create("self")->AddComponent<SelfDestroyer>();
    Ref<SelfDestroyer> ref(s);
    app.Step();
    EXPECT_FALSE(ref);
    // A further frame after the object was freed checks that the loop no longer visits it.
    app.Step();
}

TEST_F(DestroyFixture, DestroyComponentKeepsObject) {
    GameObject* go = GameObject::Create("x");
    auto* tracked = go->AddComponent<Tracked>(&counters);
    Ref<Tracked> ref(tracked);
    Destroy(tracked);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Tracked>(), nullptr);
    // Only the component goes; its object stays alive.
    EXPECT_TRUE(go->alive());
    EXPECT_EQ(counters.destroyed, 1);
    app.Step();
    EXPECT_EQ(counters.freed, 1);
}

TEST_F(DestroyFixture, RemoveComponentByTypeAndTransformStays) {
    TestSupport::ConsoleCapture console;
    GameObject* go = GameObject::Create("x");
    go->AddComponent<Marker>();
    EXPECT_TRUE(go->RemoveComponent<Marker>());
    // The second call finds no Marker left and reports false.
    EXPECT_FALSE(go->RemoveComponent<Marker>());
    // An object cannot lose its transform.
    EXPECT_FALSE(go->RemoveComponent(go->transform()));
    EXPECT_NE(go->GetComponent<Transform>(), nullptr);
}

TEST_F(DestroyFixture, RefToFreedObjectStaysFalse) {
    Ref<GameObject> ref(GameObject::Create("x"));
    Destroy(ref.get());
    // The first frame frees the object, and the second runs with the Ref pointing to nothing that
    // exists.
    app.Step(2);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
}

TEST_F(DestroyFixture, LoadSceneKeepsOnlyPersistentRoots) {
    int builds = 0;
    SceneManager::RegisterScene("Next", [&] {
        ++builds;
        GameObject::Create("fresh");
    });
    Ref<GameObject> plain(GameObject::Create("plain"));
    GameObject* keeper = GameObject::Create("keeper");
    GameObject::Create("kid", keeper->transform());
    DontDestroyOnLoad(keeper);
    ASSERT_TRUE(SceneManager::LoadScene("Next"));
    EXPECT_FALSE(plain);
    EXPECT_TRUE(keeper->alive());
    EXPECT_NE(keeper->transform()->Find("kid"), nullptr);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
    // The roots are keeper and then fresh. The kid survives under keeper but is no root, and plain
    // is gone. The size must hold before index 1 is read.
    ASSERT_EQ(SceneRoots().size(), 2u);
    EXPECT_EQ(SceneRoots()[1]->name(), "fresh");
}

TEST_F(DestroyFixture, UnknownSceneIsLoggedAndNothingChanges) {
    TestSupport::ConsoleCapture console;
    Ref<GameObject> plain(GameObject::Create("plain"));
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    // A failed load must leave the current scene as it was.
    EXPECT_TRUE(plain);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Nowhere"));
}

TEST_F(DestroyFixture, DontDestroyOnLoadOfChildIsRefused) {
    TestSupport::ConsoleCapture console;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    DontDestroyOnLoad(child);
    // Persistence is for roots, so the child stays unmarked and a warning is logged.
    EXPECT_FALSE(child->persistent());
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "DontDestroyOnLoad"));
}

TEST(DestroyAtShutdown, CallbacksRunAndMemoryIsFreed) {
    Counters counters;
    {
        // The inner block ends the app while the counters outside can still be read.
        TestSupport::HeadlessApp app;
        GameObject::Create("x")->AddComponent<Tracked>(&counters);
        GameObject* persistent = GameObject::Create("p");
        persistent->AddComponent<Tracked>(&counters);
        DontDestroyOnLoad(persistent);
    }
    // One from the ordinary object and one from the persistent one, which shutdown must not spare.
    EXPECT_EQ(counters.destroyed, 2);
    EXPECT_EQ(counters.freed, 2);
}

TEST_F(DestroyFixture, FindObjectOfTypeSkipsInactive) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Marker>();
    a->SetActive(false);
    // The only Marker sits on an inactive object, so nothing is found until b is added.
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    GameObject* b = GameObject::Create("b");
    auto* m = b->AddComponent<Marker>();
    EXPECT_EQ(FindObjectOfType<Marker>(), m);
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
}
