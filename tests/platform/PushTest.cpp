/*
 * Checks when a push token and handed-in messages reach their subscribers: at a frame boundary,
 * not inside the call that supplies them. The fixture adds the service up front, and listen()
 * writes both signals into one list with a prefix, so a single comparison covers kind and order.
 */
#include "platform/push/PushMessaging.h"

#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

PushMessage messageFrom(std::string sender) {
    PushMessage message;
    message.from = std::move(sender);
    return message;
}

class PushTest : public RuntimeTest {
  protected:
    PushTest() { push = &runtime->addService<PushMessaging>(); }

    void listen() {
        push->tokenReceived.subscribe(
            [this](const std::string& token) { received.push_back("token:" + token); });
        push->messageReceived.subscribe(
            [this](const PushMessage& message) { received.push_back("message:" + message.from); });
    }

    PushMessaging* push = nullptr;
    std::vector<std::string> received;
};

TEST_F(PushTest, TokenComesOnceAtTheFirstBoundaryWithAListener) {
    // Frames that pass without a listener must not use the token up; it stays unregistered until
    // the first boundary after listen().
    runtime->runFrames(5);
    EXPECT_FALSE(push->isRegistered());
    listen();
    EXPECT_TRUE(received.empty());
    runtime->runFrames(1);
    EXPECT_EQ(received, std::vector<std::string>{"token:sandbox-push-token-0001"});
    runtime->runFrames(30);
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(PushTest, HandedMessagesArriveInOrderAfterRegistration) {
    push->deliver(messageFrom("early"));
    listen();
    runtime->runFrames(1);
    EXPECT_EQ(received, std::vector<std::string>{"token:sandbox-push-token-0001"});
    // The token had the first frame to itself, so "early" arrives on this one and makes the size 2
    // below.
    runtime->runFrames(1);
    push->deliver(messageFrom("news"));
    push->deliver(messageFrom("offers"));
    EXPECT_EQ(received.size(), 2u);  // nothing arrives inside deliver()
    runtime->runFrames(1);
    EXPECT_EQ(received, (std::vector<std::string>{"token:sandbox-push-token-0001", "message:early",
                                                  "message:news", "message:offers"}));
    EXPECT_EQ(push->deliveredCount(), 3u);
}

}  // namespace
}  // namespace quorvik::test
