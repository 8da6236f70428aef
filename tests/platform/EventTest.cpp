/*
 * Checks the order in which an event calls its handlers and what happens when handlers are added
 * or removed, between raises and from inside one. Each handler appends to a shared list that the
 * tests compare.
 */
#include <gtest/gtest.h>
#include <spdlog/fmt/fmt.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace quorvik {
namespace {

TEST(EventTest, HandlersRunInSubscriptionOrderAndUnsubscribeByToken) {
    Event<int> event;
    std::vector<std::string> seen;
    event.raise(1);  // no handler: nothing happens
    auto a = event.subscribe([&](int v) { seen.push_back(fmt::format("a{}", v)); });
    event.subscribe([&](int v) { seen.push_back(fmt::format("b{}", v)); });
    event.raise(2);
    event.unsubscribe(a);
    event.raise(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"a2", "b2", "b3"}));
    EXPECT_EQ(event.handlerCount(), 1u);
}

TEST(EventTest, ChangesDuringARaiseApplyFromTheNextRaise) {
    Event<> event;
    std::vector<std::string> seen;
    Event<>::Token second = 0;
    // The token is captured by reference because it is assigned only after this handler is
    // subscribed. The removal acts at once, so "second" does not run even in this raise, while the
    // added handler waits for the next one.
    event.subscribe([&] {
        seen.push_back("first");
        event.unsubscribe(second);
        event.subscribe([&] { seen.push_back("late"); });
    });
    second = event.subscribe([&] { seen.push_back("second"); });
    event.raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    seen.clear();
    // This raise runs "first" and the "late" handler of the first raise; the one added now stays
    // silent.
    event.raise();
    EXPECT_EQ(seen.front(), "first");
    EXPECT_EQ(seen.back(), "late");
}

}  // namespace
}  // namespace quorvik
