/*
 * Covers the plain Singleton: creation on the first S(), one OnSingletonInit per created object,
 * Dispose, and the errors on the way. An instance is kept only once its initialisation has
 * succeeded, so a failed read leaves nothing behind and the next one starts over. Static counters
 * in the test classes outlive the instances and show how many were made. Each class serves a
 * single test, apart from NoDefault, which never yields an instance.
 */
#include "core/singleton/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using Vantrel::Singleton;
using Vantrel::SingletonError;

namespace {

class Counted : public Singleton<Counted> {
public:
    // Atomic because, if creation were not guarded, several threads could count here at once.
    static inline std::atomic<int> constructed{0};
    static inline std::atomic<int> initialised{0};
    Counted() { ++constructed; }
    void OnSingletonInit() override { ++initialised; }
};

TEST(SingletonTest, OneInstanceInitialisedOnceAcrossThreads) {
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    // Sized in advance so that each thread writes a slot of its own without a lock; the joins
    // below make the writes visible to the test.
    std::vector<Counted*> seen(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            // Holds the threads until all 8 have arrived, so that their first reads compete for
            // the creation.
            start.arrive_and_wait();
            seen[i] = &Counted::S();
        });
    for (auto& thread : threads)
        thread.join();
    for (Counted* instance : seen)
        EXPECT_EQ(instance, seen[0]);
    EXPECT_EQ(Counted::constructed, 1);
    EXPECT_EQ(Counted::initialised, 1);
    EXPECT_EQ(&Counted::S(), seen[0]) << "later reads return the same instance";
}

class Hidden : public Singleton<Hidden> {
    // The constructor is private, so this grant is what lets the singleton code make the object.
    friend class Singleton<Hidden>;
    Hidden() = default;

public:
    int value = 5;
};

TEST(SingletonTest, PrivateConstructorOfAFriend) {
    EXPECT_EQ(Hidden::S().value, 5);
}

class Made : public Singleton<Made> {
public:
    int initialised = 0;
    void OnSingletonInit() override { ++initialised; }
};

class NoDefault : public Singleton<NoDefault> {
public:
    // Declaring this constructor suppresses the default one. S() still compiles for the class and
    // reports the lack when it runs.
    explicit NoDefault(int) {}
};

TEST(SingletonTest, TheCreatorMakesAnInitialisedInstanceThatSDoesNotHold) {
    // The creator returns an object that the caller owns and S() knows nothing about, hence the
    // unique_ptr.
    std::unique_ptr<Made> made(Vantrel::SingletonCreator::CreateSingleton<Made>());
    EXPECT_EQ(made->initialised, 1);
    EXPECT_NE(&Made::S(), made.get());
    EXPECT_THROW(Vantrel::SingletonCreator::CreateSingleton<NoDefault>(), SingletonError);
}

TEST(SingletonTest, ClassWithoutParameterlessConstructorThrowsOnEveryRead) {
    // The second round shows that the first failure did not leave a half-made state that would
    // change the error.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            NoDefault::S();
            FAIL();
        } catch (const SingletonError& e) {
            EXPECT_STREQ(e.what(), "Non-Public Constructor() not found! in NoDefault");
        }
    }
}

class FailsOnce : public Singleton<FailsOnce> {
public:
    static inline int constructed = 0;
    static inline bool fail = true;
    FailsOnce() { ++constructed; }
    void OnSingletonInit() override {
        if (fail) {
            // Cleared before the throw, so the next attempt succeeds.
            fail = false;
            throw std::runtime_error("init failed");
        }
    }
};

TEST(SingletonTest, FailedInitialisationDropsTheInstanceAndTheNextReadRetries) {
    EXPECT_THROW(FailsOnce::S(), std::runtime_error);
    EXPECT_EQ(FailsOnce::constructed, 1);
    FailsOnce& instance = FailsOnce::S();
    // A second construction shows that the object whose initialisation failed was not used again.
    EXPECT_EQ(FailsOnce::constructed, 2);
    EXPECT_EQ(&FailsOnce::S(), &instance);
}

class ReadsItself : public Singleton<ReadsItself> {
public:
    static inline bool readSelf = true;
    void OnSingletonInit() override {
        // The outer S() is still creating the object here, so this read throws, and the error
        // passes out through the outer call.
        if (readSelf) ReadsItself::S();
    }
};

TEST(SingletonTest, ReadingItselfDuringInitialisationIsAnError) {
    try {
        ReadsItself::S();
        FAIL();
    } catch (const SingletonError& e) {
        EXPECT_STREQ(e.what(), "Singleton re-entered during OnSingletonInit: ReadsItself");
    }
    ReadsItself::readSelf = false;
    EXPECT_NO_THROW(ReadsItself::S()) << "the failed creation left nothing behind";
}

class Disposable : public Singleton<Disposable> {
public:
    static inline int constructed = 0;
    Disposable() { ++constructed; }
};

TEST(SingletonTest, DisposeForgetsTheInstance) {
    Disposable::S();
    // This read returns the instance made above; the one after it has to construct the second.
    Disposable::S().Dispose();
    Disposable::S();
    EXPECT_EQ(Disposable::constructed, 2);
    Disposable::S().Dispose();
}

} // namespace
