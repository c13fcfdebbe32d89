/*
 * Checks the order in which a task tree starts, updates, finishes and deletes its tasks. Probes
 * append to one shared trace, and Pass updates the root once and returns what that pass wrote, so
 * "abR" means a, then b, then the root.
 */
#include "Core/Base/Task.h"

#include <gtest/gtest.h>

namespace {

/// Writes its name to the trace when updated, and a '~' before it when destroyed.
struct Probe : base::Task {
    Probe(std::string& sharedTrace, char letter, base::TaskFlags flags = {})
        : Task(flags), trace(sharedTrace), name(letter) {}
    ~Probe() override { trace += {'~', name}; }

    LFResultEnum OnStart() override { return startResult; }
    LFResultEnum OnUpdate(float /*seconds*/) override {
        trace += name;
        return updateResult;
    }

    std::string& trace;
    char name;
    LFResultEnum startResult = LFResultEnum::Ok;
    LFResultEnum updateResult = LFResultEnum::Ok;
};

struct TaskTest : testing::Test {
    /// The trace of one pass, with a '!' behind a failed one.
    std::string Pass() {
        trace.clear();
        const bool failed = Failed(root.Update(0.1f));
        return failed ? trace + '!' : trace;
    }

    // Declared before the probes because their destructors still write to it.
    std::string trace;
    Probe root{trace, 'R', {.autoFinish = true, .withLock = true}};
    Probe a{trace, 'a'};
    Probe b{trace, 'b'};
};

TEST_F(TaskTest, ChildrenJoinInOrderAndRunBeforeTheirParentFromTheNextPass) {
    root.AddChild(&a);
    root.AddChild(&b);
    // The children join during this pass but are not updated until the next one.
    EXPECT_EQ(Pass(), "R");
    EXPECT_EQ(Pass(), "abR");
}

TEST_F(TaskTest, AFailureEndsThePassAndAFailedStartIsNotRepeated) {
    a.startResult = LFResultEnum::Failure;
    root.AddChild(&a);
    root.AddChild(&b);
    Pass();
    // The failed start of a ends the pass before b or the root is updated. The next pass updates a
    // without starting it again.
    EXPECT_EQ(Pass(), "!");
    EXPECT_EQ(Pass(), "abR");
    a.updateResult = LFResultEnum::Failure;
    EXPECT_EQ(Pass(), "a!");
}

TEST_F(TaskTest, TheParentFinishesWithItsLastSupportingChildAndDeletesOnlyWhatAsksForIt) {
    root.AddChild(&a);
    // The root takes over this probe and deletes it, while a belongs to the fixture and leaves no
    // '~a'.
    root.AddChild(new Probe(trace, 'd', {.autoDelete = true, .keepParentAlive = false}));
    Pass();
    EXPECT_FALSE(root.IsFinished());
    a.Finish();
    EXPECT_EQ(Pass(), "dR");
    // Task d still runs, but it does not keep its parent alive. The root gets one more pass, in
    // which d is deleted, before it falls silent.
    EXPECT_TRUE(root.IsFinished());
    EXPECT_FALSE(root.IsInactive());
    EXPECT_EQ(Pass(), "~dR");
    EXPECT_EQ(Pass(), "");
}

} // namespace
