// ParticleMgr and SpineMgr: unit ids and pooling, placement, the particle's own return on real time, and the
// found-item skeleton's animations completing.
#include "AudioTestApp.h"

#include "core/pool/ObjectPool.h"
#include "engine/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "services/audio/ParticleMgr.h"
#include "services/audio/SpineMgr.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Vantrel;
using AudioTest::AudioTestApp;

namespace {

constexpr double kFrame = TestSupport::HeadlessApp::kFrame;

const std::string kSparks = "Resources/Effects/Sparks"; // a 0.5 s particle effect
const std::string kFinded = "Resources/FindedSpine";    // the shipped found-item skeleton

// Compares axis by axis within a thousandth, and what names the case in a failure.
void ExpectNear(const Engine::Vec3& actual, const Engine::Vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

class EffectMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The prefab names its effect "Sparks", which is the particle file written next to the
        // resources root.
        app.WriteResource(
            "Effects/Sparks.prefab",
            std::string(
                R"({"name": "Sparks", "components": [{"type": "ParticleSystem", "effect": "Sparks"}]})"));
        // The 0.5 s duration is what the recycling tests measure against.
        app.WriteResource("Sparks.particle", std::string(R"({"duration": 0.5, "rate": 20})"));
        // A template that loads but has neither particles nor a skeleton.
        app.WriteResource("Effects/Plain.prefab", std::string(R"({"name": "Plain"})"));
        app.CopyContent("spine/FindedSpine.prefab", "FindedSpine.prefab");
        app.CopyContent("spine/FindedSpine.skeleton", "FindedSpine.skeleton");
        app.CopyContent("spine/FindedStar.png", "FindedStar.png");
    }

    AudioTestApp app;
};

TEST_F(EffectMgrTest, ParticleIdsCountOnWhateverUnitIsReused) {
    ParticleMgr& mgr = ParticleMgr::S();
    const int first = mgr.PlayParticle(kSparks, Engine::Vec3(), false);
    const int second = mgr.PlayParticle(kSparks, Engine::Vec3(), false);
    EXPECT_EQ(second, first + 1);
    // Holding the unit itself lets the test recognise the same object later under another id.
    std::shared_ptr<ParticleUnit> reused = mgr.GetParticleUnit(second);
    // The second unit is returned last, so it lies on top of the pool for the next play.
    mgr.StopParticle(first);
    mgr.StopParticle(second);
    EXPECT_EQ(mgr.GetParticleUnit(first), nullptr);

    const int third = mgr.PlayParticle(kSparks, Engine::Vec3(), false);
    // The id counts the plays and not the objects: the third play gets first + 2 on a unit that
    // had first + 1.
    EXPECT_EQ(third, first + 2);
    EXPECT_EQ(mgr.GetParticleUnit(third), reused) << "the last unit returned is taken first";
    // AudioTestApp's destructor does not dispose ParticleMgr, so a test returns the units it took.
    mgr.StopParticle(third);
}

TEST_F(EffectMgrTest, AParticlePlacedInTheWorldOrUnderAParent) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    // A parent away from the origin makes local and world positions differ, so a mix-up of the two
    // shows.
    parent->transform()->SetPosition(Engine::Vec3(10.0f, 20.0f, 0.0f));
    std::shared_ptr<ParticleUnit> world =
        ParticleMgr::S().PlayParticle2(kSparks, Engine::Vec3(100, 200, 0), false);
    const int local = ParticleMgr::S().PlayParticleWithParent(kSparks, Engine::Vec3(100, 200, 0), false,
                                                              parent->transform());
    ASSERT_NE(world->ParticleGo(), nullptr);
    ExpectNear(world->ParticleGo()->transform()->position(), Engine::Vec3(100, 200, 0), "world");
    Engine::GameObject* copy = ParticleMgr::S().GetParticleUnit(local)->ParticleGo();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    ExpectNear(copy->transform()->localPosition(), Engine::Vec3(100, 200, 0), "local");
    // The parent's (10, 20) plus the local (100, 200).
    ExpectNear(copy->transform()->position(), Engine::Vec3(110, 220, 0), "local, seen in the world");
    EXPECT_NE(copy->GetComponent<Engine::ParticleSystem>(), nullptr);
    // A unit can be returned through itself or by its id through the manager; both ways are used
    // here.
    world->Recycle2Cache();
    ParticleMgr::S().StopParticle(local);
}

TEST_F(EffectMgrTest, ARecyclingParticleReturnsAfterItsDurationEvenWhilePaused) {
    const int id = ParticleMgr::S().PlayParticle(kSparks, Engine::Vec3(), true);
    // A Ref can still be asked whether the object lives after its destruction, where a plain
    // pointer would dangle.
    Engine::Ref<Engine::GameObject> copy = ParticleMgr::S().GetParticleUnit(id)->ParticleGo();
    ASSERT_TRUE(copy.alive());
    Engine::Time::setTimeScale(0.0f);
    // Three frames short of the 0.5 s the unit must still be out; six frames later, three past the
    // end, it must be back. The zero time scale shows that real time is counted.
    app.Advance(0.5 - 3 * kFrame);
    // An EXPECT and not an ASSERT, so that a failure still reaches the line restoring the time
    // scale.
    EXPECT_NE(ParticleMgr::S().GetParticleUnit(id), nullptr);
    app.Advance(6 * kFrame);
    Engine::Time::setTimeScale(1.0f);
    EXPECT_EQ(ParticleMgr::S().GetParticleUnit(id), nullptr) << "back in its pool, off the list";
    EXPECT_FALSE(copy.alive());
}

TEST_F(EffectMgrTest, AParticleWithoutRecyclingStaysUntilStopped) {
    const int id = ParticleMgr::S().PlayParticle(kSparks, Engine::Vec3(), false);
    // Twice the effect's duration, long enough for an automatic return to have happened.
    app.Advance(1.0);
    ASSERT_NE(ParticleMgr::S().GetParticleUnit(id), nullptr);
    Engine::Ref<Engine::GameObject> copy = ParticleMgr::S().GetParticleUnit(id)->ParticleGo();
    ParticleMgr::S().StopParticle(id + 1000);
    EXPECT_TRUE(copy.alive()) << "an id never handed out stops nothing";
    ParticleMgr::S().StopParticle(id);
    EXPECT_FALSE(copy.alive());
    EXPECT_EQ(ParticleMgr::S().GetParticleUnit(id), nullptr);
}

TEST_F(EffectMgrTest, AnEarlyStoppedParticlesTimerLeavesTheUnitsNextEffectAlone) {
    // Played with recycling on, so a return is due after 0.5 s although the particle is stopped
    // right away.
    const int early = ParticleMgr::S().PlayParticle(kSparks, Engine::Vec3(), true);
    std::shared_ptr<ParticleUnit> unit = ParticleMgr::S().GetParticleUnit(early);
    ParticleMgr::S().StopParticle(early);
    const int next = ParticleMgr::S().PlayParticle(kSparks, Engine::Vec3(), false);
    ASSERT_EQ(ParticleMgr::S().GetParticleUnit(next), unit) << "the same unit object, taken again";
    // Passes the moment the first play's return was due. Acting on it would take the unit away
    // from the second play, which does not recycle.
    app.Advance(1.0);
    ASSERT_EQ(ParticleMgr::S().GetParticleUnit(next), unit);
    EXPECT_NE(unit->ParticleGo(), nullptr);
    ParticleMgr::S().StopParticle(next);
}

TEST_F(EffectMgrTest, NamesThatGiveNoTemplateGiveUnitsWithoutACopy) {
    // The first has no file, the second has a particle file but no prefab under that name, and the
    // third lies outside the resources folder.
    struct Case {
        const char* name;
    } cases[] = {{"Resources/Effects/Missing"}, {"Resources/Sparks"}, {"NotAResource"}};
    for (const Case& c : cases) {
        std::shared_ptr<ParticleUnit> particle = ParticleMgr::S().PlayParticle2(c.name, Engine::Vec3(), true);
        EXPECT_EQ(particle->ParticleGo(), nullptr) << c.name;
        // A unit without a copy is still handed out and has to be returned like any other.
        particle->Recycle2Cache();
        std::shared_ptr<SpineUnit> spine = SpineMgr::S().PlaySpine(c.name, Engine::Vec3());
        EXPECT_EQ(spine->SpineGo(), nullptr) << c.name;
        // With no skeleton to animate, the call returns null, so callers must check the entry
        // before using it.
        EXPECT_EQ(spine->SetAnimation(0, "a_1", false), nullptr) << c.name;
        spine->Recycle2Cache();
    }
}

TEST_F(EffectMgrTest, TheFoundItemSkeletonIsPlacedInTheWorldOrUnderAParent) {
    Engine::GameObject* parent = Engine::GameObject::CreateUI("Parent");
    parent->transform()->SetPosition(Engine::Vec3(10.0f, 20.0f, 0.0f));
    std::shared_ptr<SpineUnit> world = SpineMgr::S().PlaySpine(kFinded, Engine::Vec3(100, 200, 0));
    // The parented call returns only the id, so the unit is fetched from the manager afterwards.
    const int local =
        SpineMgr::S().PlaySpineWithParent(kFinded, Engine::Vec3(100, 200, 0), parent->transform());
    ASSERT_NE(world->SpineGo(), nullptr);
    ExpectNear(world->SpineGo()->transform()->position(), Engine::Vec3(100, 200, 0), "world");
    std::shared_ptr<SpineUnit> child = SpineMgr::S().GetSpineUnit(local);
    ASSERT_NE(child, nullptr);
    ExpectNear(child->SpineGo()->transform()->localPosition(), Engine::Vec3(100, 200, 0), "local");
    ExpectNear(child->SpineGo()->transform()->position(), Engine::Vec3(110, 220, 0),
               "local, seen in the world");
    ASSERT_NE(world->skeletonAnimation(), nullptr) << "found on the copy's first descendant";
    // The animation component sits on a child of the copy and not on its root, so a search of the
    // root alone would miss it.
    EXPECT_EQ(world->skeletonAnimation()->gameObject()->transform()->parent(), world->SpineGo()->transform());
    world->Recycle2Cache();
    SpineMgr::S().RecycleSpine(local);
    EXPECT_EQ(SpineMgr::S().GetSpineUnit(local), nullptr);
}

TEST_F(EffectMgrTest, EveryAnimationOfTheFoundItemSkeletonCompletes) {
    struct Case {
        const char* animation;
        double duration;
    } cases[] = {{"a_1", 0.3}, {"a_7", 0.4}, {"a_3", 0.3}};
    std::shared_ptr<SpineUnit> unit = SpineMgr::S().PlaySpine(std::string(kFinded), Engine::Vec3());
    ASSERT_NE(unit->spineAnimationState(), nullptr);
    // The animations share track 0 of one unit, and the next is set only once the previous one has
    // completed.
    for (const Case& c : cases) {
        std::shared_ptr<Engine::TrackEntry> entry = unit->SetAnimation(0, c.animation, false);
        ASSERT_NE(entry, nullptr) << c.animation;
        EXPECT_NEAR(entry->duration(), c.duration, 1e-6) << c.animation;
        std::optional<double> completed;
        // Start and completion are both read from game time, the clock that follows the time
        // scale.
        const double started = Engine::Time::time();
        // The listener is added before any frame is stepped, so the completion cannot slip by
        // unseen.
        entry->Complete.Add([&](Engine::TrackEntry&) { completed = Engine::Time::time(); });
        ASSERT_TRUE(app.app().StepUntil([&] { return completed.has_value(); }, 120)) << c.animation;
        EXPECT_NEAR(*completed - started, c.duration, 2.5 * kFrame) << c.animation;
    }
    Engine::Ref<Engine::GameObject> copy = unit->SpineGo();
    // Read before the return, after which the unit is free to serve another play.
    const int id = unit->id();
    SpineMgr::S().RecycleSpine(id);
    EXPECT_FALSE(copy.alive());
    // The test still holds the unit, yet its animation state is gone together with the destroyed
    // copy.
    EXPECT_EQ(unit->spineAnimationState(), nullptr);
    EXPECT_EQ(SpineMgr::S().GetSpineUnit(id), nullptr);
}

TEST_F(EffectMgrTest, ATemplateWithoutASkeletonGivesAUnitThatAnimatesNothing) {
    std::shared_ptr<SpineUnit> unit = SpineMgr::S().PlaySpine("Resources/Effects/Plain", Engine::Vec3());
    // The copy exists, unlike with a name that gives no template; only the skeleton is lacking.
    ASSERT_NE(unit->SpineGo(), nullptr);
    EXPECT_EQ(unit->skeletonAnimation(), nullptr);
    EXPECT_EQ(unit->SetAnimation(0, "a_1", false), nullptr);
    const int id = unit->id();
    unit->Recycle2Cache();
    EXPECT_EQ(SpineMgr::S().GetSpineUnit(id), nullptr) << "a unit its user returned leaves the list";
}

TEST_F(EffectMgrTest, SpineUnitIdsCountOn) {
    // A null parent is accepted and still yields a unit with an id.
    const int first = SpineMgr::S().PlaySpineWithParent(kFinded, Engine::Vec3(), nullptr);
    std::shared_ptr<SpineUnit> second = SpineMgr::S().PlaySpine(kFinded, Engine::Vec3());
    EXPECT_EQ(second->id(), first + 1);
    SpineMgr::S().RecycleSpine(first);
    second->Recycle2Cache();
    // Two units have been returned, but the id goes on to first + 2. The returned pointer is
    // dropped at once, and the manager's list keeps the unit reachable by that id for the last
    // line.
    EXPECT_EQ(SpineMgr::S().PlaySpine(kFinded, Engine::Vec3())->id(), first + 2);
    SpineMgr::S().RecycleSpine(first + 2);
}

} // namespace
