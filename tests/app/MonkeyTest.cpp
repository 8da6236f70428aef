#include <gtest/gtest.h>

#include <string>

#include "app/monkey/Monkey.h"

namespace quorvik::test {
namespace {

// The monkey fails an event on an error line unless the line answers a fault it made itself.
TEST(MonkeyTest, OnlyErrorLinesAnsweringItsOwnFaultsAreExcused) {
    struct Case {
        const char* line;
        const char* calledWith;
        bool excused;
    };
    const Case cases[] = {
        {"The ad failed to be shown.", "", true},
        {R"(videoads: no show result "banana" (Failed, Skipped or Finished))", R"("banana")", true},
        {R"(GameManager: no show result "" (Failed, Skipped or Finished))", R"("")", true},
        // The same refusal without the monkey's argument behind it is the app's own fault.
        {R"(videoads: no show result "banana" (Failed, Skipped or Finished))", "", false},
        {R"(videoads: no show result "Menu" (Failed, Skipped or Finished))", R"("banana")", false},
        {R"(tweens has no operation "lateDisabel")", "", false},
        {"Tween request has no target object: it is dropped", R"("continue")", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Monkey::answersOwnFault(c.line, c.calledWith), c.excused)
            << c.line << " after " << c.calledWith;
    }
}

}  // namespace
}  // namespace quorvik::test
