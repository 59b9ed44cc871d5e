/*
 * Plays a password lock, object 10, and its wheels 11 and 12 through their controllers. The
 * fixture places the objects and fills the stage's data maps; a test may then change the lock's
 * answers, and Open() brings the stage up. Turning a wheel moves its currentImage, and the tests
 * read the effect on the lock from Live(10).
 */
#include "stage/input/InputFixture.h"

#include "stage/runtime/GameExension.h"
#include "stage/runtime/PasswordChildController.h"
#include "stage/runtime/PasswordParentController.h"

namespace {

// Lock 10 with wheels 11 and 12 ("num_0" to "num_9").
class PasswordTest : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        Place(10, "box", 0, 300);
        Wheel(11, -100);
        Wheel(12, 100);
        // Points at the entry in the stage's map, so a test can still change the answers before it
        // calls Open().
        lock = &stage->PasswordParentDataMap[10];
        lock->ChildList = {11, 12};
        lock->AnswerList = {"num_1", "num_2"};
        // The state Live(10) shows once the combination is right; until then it is 0.
        lock->SelfState = 3;
    }
    void Wheel(int id, float x) {
        Place(id, "box", x, 0);
        auto& wheel = stage->PasswordChildDataMap[id];
        wheel.FirstIamge = "num_0";
        wheel.LastIamge = "num_9";
    }
    PasswordChildController* W(int id) const { return Obj(id)->GetComponent<PasswordChildController>(); }

    PasswordParentData* lock = nullptr;
};

TEST_F(PasswordTest, WheelStepsAndWrapsAround) {
    Open();
    EXPECT_EQ(W(11)->currentImage, "num_0");
    EXPECT_EQ(SpriteName(11), "num_0");
    struct Case {
        const char* from;
        bool up;
        const char* to;
    };
    // False steps forward and true steps back. The first two rows cross the ends of the range,
    // from 9 to 0 and from 0 to 9.
    const Case cases[] = {{"num_9", false, "num_0"},
                          {"num_0", true, "num_9"},
                          {"num_1", false, "num_2"},
                          {"num_2", true, "num_1"},
                          {"num_5", false, "num_6"}};
    for (const Case& c : cases) {
        // Sets the start image directly, so a row does not depend on where the row before it
        // ended.
        W(11)->currentImage = c.from;
        W(11)->Excute(c.up);
        EXPECT_EQ(W(11)->currentImage, c.to) << c.from << (c.up ? " back" : " forward");
    }
}

TEST_F(PasswordTest, BadImageNamesLeaveTheWheel) {
    Open();
    for (const char* bad : {"num", "num_", "num_x", "num_1x"}) {
        W(11)->currentImage = bad;
        W(11)->Excute(false);
        EXPECT_EQ(W(11)->currentImage, bad);
    }
    // Here the current image is well formed and the end of the range has no number, so the wheel
    // stays at "num_0" instead of stepping to "num_1".
    stage->PasswordChildDataMap[12].LastIamge = "nine";
    W(12)->Excute(false);
    EXPECT_EQ(W(12)->currentImage, "num_0");
}

TEST_F(PasswordTest, LockOpensWhenEveryWheelShowsItsAnswer) {
    Open();
    W(11)->Excute(false);
    EXPECT_EQ(Live(10), 0);
    W(12)->Excute(false);
    EXPECT_EQ(Live(10), 0);
    // The second step takes wheel 12 from "num_1" to "num_2", the last answer missing.
    W(12)->Excute(false);
    EXPECT_EQ(Live(10), 3);
    // An opened lock stops listening.
    GameExension::Turn2AppointState(Obj(10), 0);
    // One step forward and one back make the combination right again, yet the state stays at the 0
    // set by hand.
    W(12)->Excute(false);
    W(12)->Excute(true);
    EXPECT_EQ(Live(10), 0);
}

TEST_F(PasswordTest, WheelWithoutAnswerEntryIsIgnored) {
    // Answers pair with ChildList by position, so wheel 11 keeps "num_1" and wheel 12 has no
    // entry.
    lock->AnswerList = {"num_1"};
    Open();
    W(12)->Excute(false);
    EXPECT_EQ(Live(10), 0);
    W(11)->Excute(false);
    EXPECT_EQ(Live(10), 3);
}

TEST_F(PasswordTest, LockAlreadyAnsweredOpensOnTheFirstReplay) {
    // Both wheels start at "num_0", so no turn is needed.
    lock->AnswerList = {"num_0", "num_0"};
    Open();
    EXPECT_EQ(Live(10), 3);
}

TEST_F(PasswordTest, AnnouncementsGoByObjectIdOnly) {
    Open();
    auto* other = Engine::GameObject::CreateUI("OtherLock", root->transform());
    other->AddComponent<BaseController>()->Init();
    auto* otherLock = other->AddComponent<PasswordParentController>();
    otherLock->Init();
    PasswordParentData data;
    data.ChildList = {11};
    data.AnswerList = {"num_1"};
    otherLock->SetData(&data, nullptr);
    otherLock->HandleData();
    W(11)->Excute(false);
    EXPECT_EQ(otherLock->currentAnswerList, std::vector<std::string>{"num_1"});
    otherLock->OnCacheReset();
}

TEST_F(PasswordTest, MalformedAnnouncementsAreIgnored) {
    Open();
    auto* parent = Obj(10)->GetComponent<PasswordParentController>();
    // In turn: a list with no image, an id sent as a string, and the id 99 that is not in
    // ChildList.
    parent->OnCheckPasswordChild(0, {11});
    parent->OnCheckPasswordChild(0, {std::string("11"), std::string("num_1")});
    parent->OnCheckPasswordChild(0, {99, std::string("num_1")});
    EXPECT_EQ(parent->currentAnswerList, (std::vector<std::string>{"num_0", "num_0"}));
}

} // namespace
