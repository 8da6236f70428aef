#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Log.h"
#include "platform/render/RecordingGraphicsDevice.h"

namespace quorvik {
namespace {

RenderTexture::Description sized(int width, int height) {
    RenderTexture::Description d;
    d.width = width;
    d.height = height;
    return d;
}

// Temporaries are lent one holder at a time, kept for the next request of the same kind, made
// again when the device lost them and let go after a while unused; a device gives every pixel
// back as it goes, and a texture outliving its interest gives its own back.
TEST(TemporaryTexturePool, LendsKeepsAndLetsGo) {
    Log::setConsoleEnabled(false);
    auto device = std::make_shared<RecordingGraphicsDevice>();
    auto a = device->getTemporary(sized(64, 32));
    auto b = device->getTemporary(sized(64, 32));
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b) << "one holder at a time";
    device->releaseTemporary(a);
    device->releaseTemporary(b);
    EXPECT_EQ(device->getTemporary(sized(64, 32)), a) << "kept for the next request";
    device->releaseTemporary(a);
    EXPECT_NE(device->getTemporary(sized(32, 64)), a) << "another size is another texture";
    EXPECT_EQ(device->temporariesInUse(), 1u);

    device->loseEverything();
    auto again = device->getTemporary(sized(64, 32));
    EXPECT_TRUE(device->isCreated(*again)) << "made again after the device lost it";
    device->releaseTemporary(again);

    Log::clearMemory();
    device->releaseTemporary(again);
    ASSERT_FALSE(Log::lines().empty()) << "a texture given back twice is reported";

    const std::size_t held = device->texturesHeld();
    for (int i = 0; i <= TemporaryTexturePool::kIdleFrames; ++i) {
        device->endFrame();
    }
    EXPECT_EQ(device->temporariesPooled(), 1u) << "only the one still lent stays";
    EXPECT_LT(device->texturesHeld(), held);

    auto own = std::make_shared<RenderTexture>(sized(8, 8));
    ASSERT_TRUE(device->create(*own));
    const std::size_t withOwn = device->texturesHeld();
    own.reset();
    EXPECT_EQ(device->texturesHeld(), withOwn - 1);
}

TEST(TemporaryTexturePool, EmptyTexturesAreRefused) {
    Log::setConsoleEnabled(false);
    auto device = std::make_shared<RecordingGraphicsDevice>();
    EXPECT_EQ(device->getTemporary(sized(0, 10)), nullptr);
    RenderTexture t(sized(10, -1));
    EXPECT_FALSE(device->create(t));
    EXPECT_FALSE(device->isCreated(t));
}

}  // namespace
}  // namespace quorvik
