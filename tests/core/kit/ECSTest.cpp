/*
 * Covers the ECS parts from storage upwards: the growing array, component indexes, the world with
 * its entities and records, the filters that list matching entities, and injection into systems.
 * An entity is a handle that reaches its data through the world; a filter is made on request and
 * then offered the entities that already exist. Several failures are logged instead of thrown, so
 * those tests open a LogCapture and compare the texts. The expected names include the ecs
 * namespace.
 */
#include "core/LogCapture.h"
#include "core/ecs/ECSSystems.h"
#include "core/ecs/ECSWorld.h"
#include "core/utility/Exceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace Vantrel;
using testing::ElementsAre;

namespace ecs {

struct Position {
    float x = 0.0f;
    float y = 0.0f;
};
struct Health {
    int hp = 100;
};
// Has no members of its own; the base class alone is what turns IsIgnoreInFilter on.
struct Hidden : IECSIgnoreInFilter {};
struct Tidy : IECSAutoReset<Tidy> {
    void AutoReset(Tidy&) override {}
};

TEST(ECSGrowArrTest, GrowsByDoublingAndChecksIndexes) {
    ECSGrowArr<int> items(2);
    // Five items take the capacity from 2 through 4 to 8.
    for (int i = 0; i < 5; ++i)
        items.Add(i * 10);
    EXPECT_EQ(items.Count, 5);
    EXPECT_EQ(items.Capacity(), 8);
    EXPECT_EQ(items[4], 40);
    items[1] = 11;
    EXPECT_EQ(items[1], 11);
    // 8 equals the capacity, so it is the first index past the storage.
    EXPECT_THROW(items[8], std::out_of_range);
    EXPECT_THROW(items[-1], std::out_of_range);
    items.EnsureCapacity(8);
    EXPECT_EQ(items.Capacity(), 8) << "not smaller: unchanged";
    // 9 does not fit into 8, so the capacity doubles to 16 instead of growing to exactly 9.
    items.EnsureCapacity(9);
    EXPECT_EQ(items.Capacity(), 16);
}

struct ZeroCase {
    const char* name;
    int capacity;
};

class ECSGrowArrZero : public testing::TestWithParam<ZeroCase> {};

TEST_P(ECSGrowArrZero, ArrayWithoutStorageIsLoggedAndNeverWrittenPast) {
    LogCapture log;
    ECSGrowArr<std::string> items(GetParam().capacity);
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Error, "Capacity should be greater than zero."));
    EXPECT_EQ(items.Capacity(), 0);
    EXPECT_THROW(items[0], std::out_of_range);
    // Growth has to create the first storage here, since doubling a capacity of 0 would stay at 0.
    items.Add("first");
    items.Add("second");
    EXPECT_EQ(items.Count, 2);
    EXPECT_EQ(items[1], "second");
    ECSGrowArr<int> ensured(GetParam().capacity);
    ensured.EnsureCapacity(3);
    // Growing from nothing for 3 items gives 4, a power of two, not the number asked for.
    EXPECT_EQ(ensured.Capacity(), 4);
}

INSTANTIATE_TEST_SUITE_P(Capacities, ECSGrowArrZero,
                         testing::Values(ZeroCase{"Zero", 0}, ZeroCase{"Negative", -4}),
                         [](const auto& info) { return info.param.name; });

// Only this test may use these two classes. An index is taken on first use, so asking for one
// elsewhere could break the check for first + 1.
struct AskedFirst {};
struct AskedSecond {};

TEST(ECSComponentTypeTest, IndexesAreTakenOncePerClassInOrderOfFirstUse) {
    const int first = ECSComponentType<AskedFirst>::TypeIndex();
    const int second = ECSComponentType<AskedSecond>::TypeIndex();
    // Other tests in the same process may have taken indexes already, so only the lower bound is
    // known.
    EXPECT_GE(first, 1);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(ECSComponentType<AskedFirst>::TypeIndex(), first);
    EXPECT_TRUE(ECSComponentType<Hidden>::IsIgnoreInFilter);
    EXPECT_FALSE(ECSComponentType<Position>::IsIgnoreInFilter);
    EXPECT_TRUE(ECSComponentType<Tidy>::IsAutoReset);
    EXPECT_FALSE(ECSComponentType<Health>::IsAutoReset);
}

TEST(ECSWorldTest, EntityGetAddsARecordOnceAndGivesItInPlace) {
    ECSWorld world;
    ECSEntity entity = world.AllocateEntity();
    Position* position = entity.Get<Position>();
    ASSERT_NE(position, nullptr);
    position->x = 3.0f;
    // The second Get finds the existing record and adds none, which is why the two lists below
    // hold 2 entries after three calls for Position and one for Health.
    EXPECT_EQ(entity.Get<Position>(), position);
    EXPECT_FLOAT_EQ(entity.Get<Position>()->x, 3.0f);
    entity.Get<Health>();
    const ECSEntityData* data = world.GetEntityData(entity);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->m_TypeList.size(), 2u);
    EXPECT_EQ(data->m_ObjectList.size(), 2u);
    // Ids count up from 0, and the entity above took 0.
    EXPECT_EQ(world.AllocateEntity().m_Id, 1);
}

TEST(ECSWorldTest, ManyEntitiesKeepTheirOwnRecords) {
    ECSWorld world;
    std::vector<ECSEntity> entities;
    for (int i = 0; i < 40; ++i) {
        entities.push_back(world.AllocateEntity());
        entities.back().Get<Health>()->hp = i;
    }
    // Reading back in a second loop shows that adding later entities does not disturb the hp of
    // earlier ones.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(entities[static_cast<std::size_t>(i)].Get<Health>()->hp, i);
}

struct InvalidCase {
    const char* name;
    int id;
};

class ECSInvalidEntity : public testing::TestWithParam<InvalidCase> {};

TEST_P(ECSInvalidEntity, IdOutsideTheWorldIsLoggedAndGivesNothing) {
    ECSWorld world;
    // The two entities take ids 0 and 1, which makes 2 the first id outside the world.
    world.AllocateEntity();
    world.AllocateEntity();
    LogCapture log;
    // The handle is built by hand, because AllocateEntity only gives out ids that the world knows.
    ECSEntity stray(GetParam().id, &world);
    EXPECT_EQ(world.GetEntityData(stray), nullptr);
    EXPECT_EQ(stray.Get<Position>(), nullptr);
    EXPECT_TRUE(
        log.Contains(Engine::ConsoleLevel::Error, "Invalid entity " + std::to_string(GetParam().id) + "."));
}

INSTANTIATE_TEST_SUITE_P(Ids, ECSInvalidEntity,
                         testing::Values(InvalidCase{"Negative", -1}, InvalidCase{"JustPastTheEnd", 2},
                                         InvalidCase{"FarBeyond", 1000}),
                         [](const auto& info) { return info.param.name; });

class ECSFilterTest : public testing::Test {
protected:
    ECSFilterTest() {
        // The order matters, as TypeOf counts by it: 0 is the Position filter, 1 the Health
        // filter, 2 a class that is no filter, 3 the filter base.
        types.Add<ECSFilter<Position>>();
        types.Add<ECSFilter<Health>>();
        types.Add<Position>();
        types.Add<ECSFilter<>>();
    }
    const Type* TypeOf(std::size_t index) const { return types.Types()[index].get(); }

    TypeList types{"ECSTests"};
    ECSWorld world;
};

TEST_F(ECSFilterTest, NewFilterIsOfferedTheCompatibleEntitiesInOrder) {
    ECSEntity a = world.AllocateEntity();
    ECSEntity bare = world.AllocateEntity();
    ECSEntity b = world.AllocateEntity();
    ECSEntity c = world.AllocateEntity();
    a.Get<Position>();
    b.Get<Health>();
    // Health comes before Position here, so the match cannot depend on the order in which
    // components were added.
    c.Get<Health>();
    c.Get<Position>();
    // The filter is made after the entities, so it has to be filled from those that exist: a and c
    // have a Position, b has only Health and bare has nothing.
    ECSFilter<>* filter = world.GetFilter(TypeOf(0), false);
    ASSERT_NE(filter, nullptr);
    ASSERT_EQ(filter->m_EntityArr.Count, 2);
    EXPECT_EQ(filter->m_EntityArr[0].m_Id, a.m_Id);
    EXPECT_EQ(filter->m_EntityArr[1].m_Id, c.m_Id);
    EXPECT_EQ(filter->m_World, &world);
    EXPECT_EQ(world.GetFilter(TypeOf(0), true), filter) << "one filter per class";
    EXPECT_EQ(world.GetFilter<ECSFilter<Position>>(true), filter);
    (void)bare;
}

TEST_F(ECSFilterTest, BadFilterClassesAreLoggedAndGiveNothing) {
    LogCapture log;
    EXPECT_EQ(world.GetFilter(nullptr, true), nullptr);
    EXPECT_EQ(world.GetFilter(TypeOf(2), true), nullptr);
    EXPECT_EQ(world.GetFilter(TypeOf(3), true), nullptr) << "the base cannot be made";
    EXPECT_THAT(log.Texts(), ElementsAre("FilterType is Null.", "Invalid filter type: ecs.Position.",
                                         "Invalid filter type: Vantrel.ECSFilter<void>."));
}

TEST_F(ECSFilterTest, DestroyedWorldRefusesFilters) {
    world.Destroy();
    // Unlike a bad filter class, which is logged and gives null, a destroyed world throws in both
    // forms.
    EXPECT_THROW(world.GetFilter(TypeOf(1), true), InvalidOperationException);
    EXPECT_THROW(world.GetFilter<ECSFilter<Health>>(true), InvalidOperationException);
}

TEST_F(ECSFilterTest, EntityListedTwiceIsLogged) {
    ECSEntity a = world.AllocateEntity();
    a.Get<Position>();
    auto* filter = world.GetFilter<ECSFilter<Position>>(true);
    LogCapture log;
    // GetFilter has already listed the entity, so this is its second offer: it is logged and the
    // count stays at 1.
    filter->OnAddEntity(a);
    EXPECT_EQ(filter->m_EntityArr.Count, 1);
    EXPECT_THAT(log.Texts(), ElementsAre("Filter has add entity."));
}

class MoveSystem : public IECSSystem {
public:
    ECSWorld* m_World = nullptr;
    ECSFilter<Position>* m_Positions = nullptr;
    ECSFilter<Health>* m_Missing = nullptr;
    ECSFilter<>* m_Base = nullptr;
    std::string* m_Name = nullptr;
    int* m_Skipped = nullptr;

    // Each field tests one rule: the world, a filter that exists, one that does not, the bare
    // filter base, an offered object, and a field whose attribute keeps it null although an int is
    // offered.
    void InjectFields(ECSInjector& inject) override {
        inject("m_World", m_World);
        inject("m_Positions", m_Positions);
        inject("m_Missing", m_Missing);
        inject("m_Base", m_Base);
        inject("m_Name", m_Name);
        inject("m_Skipped", m_Skipped, ECSIgnoreInjectAttribute{});
    }
};

TEST_F(ECSFilterTest, SystemsGetTheWorldExistingFiltersAndOfferedObjects) {
    auto* positions = world.GetFilter<ECSFilter<Position>>(true);
    std::string name = "mover";
    int number = 5;
    ECSSystems systems(world);
    systems.Inject(&name).Inject(&number);
    auto system = std::make_shared<MoveSystem>();
    LogCapture log;
    // Injection happens inside Add, so the filters and offered objects have to be in place before
    // this call.
    systems.Add(system);
    EXPECT_EQ(system->m_World, &world);
    EXPECT_EQ(system->m_Positions, positions);
    EXPECT_EQ(system->m_Missing, nullptr) << "injection makes no filter";
    EXPECT_EQ(world.FindFilter<ECSFilter<Health>>(), nullptr);
    EXPECT_EQ(system->m_Base, nullptr);
    EXPECT_EQ(system->m_Name, &name);
    EXPECT_EQ(system->m_Skipped, nullptr);
    EXPECT_THAT(log.Texts(),
                ElementsAre("Cant use ECSFilter type at \"ecs.MoveSystem\" system for dependency "
                            "injection, use generic version instead."));

    // A different object of the same class: the key comes from the class name, so it counts as
    // already present.
    auto twin = std::make_shared<MoveSystem>();
    log.Clear();
    systems.Add(twin);
    EXPECT_THAT(log.Texts(), ElementsAre("Systems contains ecs.MoveSystem"));
    EXPECT_EQ(twin->m_World, nullptr) << "a system under a taken key is not injected";
}

} // namespace ecs
