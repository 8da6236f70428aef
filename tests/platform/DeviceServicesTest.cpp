/*
 * Exercises the device services (addresses, screenshots, web requests, clock, screen and quit)
 * against a runtime whose data lives in a temporary folder. Several of them accept a request at
 * the call and act on it as a frame runs, so tests check the state before and after runFrames.
 * Refusals are read from the in-memory log, which the table tests for addresses and screenshot
 * names clear for each row. Effects on disk are checked by looking at the folder itself.
 */
#include "platform/device/Device.h"
#include "platform/device/SystemAddressOpener.h"

#include <fstream>
#include <iterator>

#include "platform/schedule/Routine.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

namespace fs = std::filesystem;

class RecordingOpener : public AddressOpener {
  public:
    // The device takes ownership of the opener, so the addresses go into a list that belongs to
    // the test and can still be read afterwards.
    explicit RecordingOpener(std::vector<std::string>& launched) : launched_(launched) {}
    bool launch(const std::string& address, std::string*) override {
        launched_.push_back(address);
        return true;
    }

  private:
    std::vector<std::string>& launched_;
};

// Waits for a web request and then reads the phone's clock, as the app's time service does.
class ClockAfterRequest : public Behaviour {
  public:
    static void describe(ClassInfo&) {}
    std::optional<LocalDateTime> reading;
    // The request is taken by value, so the coroutine holds its own share of it while it is
    // suspended, even after the caller's temporary is gone.
    Routine Run(std::shared_ptr<WebRequest> request) {
        co_await waitFor(request);
        reading = runtime().service<Device>()->clock().now();
    }
};

class DeviceServicesTest : public RuntimeTest {
  protected:
    // The device is added in the constructor body because the data folder is a member of this
    // class and exists only once the members are initialised.
    DeviceServicesTest() { device = &runtime->addService<Device>(*runtime, data.path()); }

    // Paths are relative to the root and directories are left out. A link whose target does not
    // exist is no directory, so it is listed like a file.
    std::vector<fs::path> filesUnder(const fs::path& root) const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_directory()) {
                files.push_back(fs::relative(entry.path(), root));
            }
        }
        return files;
    }

    TempFolder data;
    Device* device = nullptr;
};

TEST_F(DeviceServicesTest, OnlyHttpHttpsAndMarketAddressesAreOpened) {
    std::vector<std::string> launched;
    device->addresses().setOpener(std::make_unique<RecordingOpener>(launched));
    struct Case {
        const char* address;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.com/store/app", true},
        {"http://example.com", true},
        {"market://details?id=org.quorvik.app", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;end", false},
        {"ftp://example.com/file", false},
        {"--help", false},
        {" https://example.com", false},
        {"https://", false},
        {"httpsx://example.com", false},
        {"", false},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        Log::clearMemory();
        EXPECT_EQ(device->openAddress(c.address), c.opens);
        const std::string refusal = std::string("Open address refused: \"") + c.address +
                                    "\" is not an http, https or market address";
        EXPECT_EQ(Log::contains(refusal), !c.opens);
        if (c.opens) {
            expected.push_back(c.address);
        }
    }
    EXPECT_EQ(launched, expected);
    EXPECT_EQ(device->addresses().opened(), expected);
}

TEST_F(DeviceServicesTest, OpenerThatCannotStartIsReportedAsAFailure) {
    std::string error;
    // "true" is a standard command that ignores its arguments and succeeds, so the launch works
    // without opening anything.
    EXPECT_TRUE(SystemAddressOpener("true").launch("https://example.com", &error)) << error;
    device->addresses().setOpener(
        std::make_unique<SystemAddressOpener>("/nonexistent/quorvik-opener"));
    EXPECT_FALSE(device->openAddress("https://example.com"));
    EXPECT_TRUE(
        Log::contains("Open address \"https://example.com\" failed: cannot start "
                      "/nonexistent/quorvik-opener: No such file or directory"));
}

TEST_F(DeviceServicesTest, ScreenshotIsWrittenAtTheEndOfTheFrameInsideItsFolder) {
    // The call only accepts the name; the file must not exist until the frame has run.
    ASSERT_TRUE(device->screenshots().capture("ScreenShot-1080X1920-0.png"));
    const fs::path file = data.path() / "screenshots" / "ScreenShot-1080X1920-0.png";
    EXPECT_FALSE(fs::exists(file));
    runtime->runFrames(1);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(device->screenshots().written(),
              std::vector<std::string>{"ScreenShot-1080X1920-0.png"});

    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    // The size fields read below take up bytes 16 to 23, so the file must be longer than that
    // before they are indexed.
    ASSERT_GT(bytes.size(), 24u);
    const std::vector<unsigned char> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), bytes.begin()));
    // PNG stores its numbers with the high byte first; the width starts at byte 16 and the height
    // at byte 20. A 1080 x 1920 screen scaled to a height of 64 is 64 * 1080 / 1920 = 36 wide.
    auto big32 = [&](std::size_t at) {
        return bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
    };
    // The headless stand-in keeps the portrait screen's proportions, 64 pixels high.
    EXPECT_EQ(big32(16), 36);
    EXPECT_EQ(big32(20), 64);
}

TEST_F(DeviceServicesTest, ScreenshotNamesThatLeaveTheFolderAreRefused) {
    // The target is never created here, so a write that followed the link would be seen as this
    // file appearing.
    const fs::path outside = data.path() / "outside.png";
    fs::create_directories(data.path() / "screenshots");
    // A link planted under an innocent name must not carry the write out of the folder.
    fs::create_symlink(outside, data.path() / "screenshots" / "planted.png");
    const char* refused[] = {"../outside.png",
                             "/tmp/quorvik-screenshot.png",
                             "sub/dir.png",
                             "..\\outside.png",
                             "..",
                             ".",
                             "",
                             "line\nbreak.png"};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        Log::clearMemory();
        EXPECT_FALSE(device->screenshots().capture(name));
        EXPECT_TRUE(Log::contains(std::string("Screenshot \"") + name +
                                  "\" refused: the name must be a plain file name inside the "
                                  "screenshots folder"));
    }
    // The name is a plain one, so the call accepts it; the link stops the write later, when the
    // frame runs.
    EXPECT_TRUE(device->screenshots().capture("planted.png"));
    runtime->runFrames(1);
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(fs::exists("/tmp/quorvik-screenshot.png"));
    EXPECT_TRUE(device->screenshots().written().empty());
    // The planted name is the one entry left: no refused name has put a file anywhere under the
    // data folder.
    EXPECT_EQ(filesUnder(data.path()), std::vector<fs::path>{"screenshots/planted.png"});
}

TEST_F(DeviceServicesTest, ScreenshotsFolderThatIsALinkIsRefused) {
    TempFolder elsewhere;
    fs::create_symlink(elsewhere.path(), data.path() / "screenshots");
    // The call succeeds because the name is fine. The folder is examined when the picture is to be
    // written, so this failure shows in the log and in the empty list of written files.
    ASSERT_TRUE(device->screenshots().capture("shot.png"));
    runtime->runFrames(1);
    EXPECT_TRUE(device->screenshots().written().empty());
    EXPECT_TRUE(fs::is_empty(elsewhere.path()));
    EXPECT_TRUE(Log::contains("Screenshot \"shot.png\" not written to " +
                              (data.path() / "screenshots").string() + ": " +
                              (data.path() / "screenshots").string() +
                              " is a symbolic link or not a folder; it is not followed"));
}

TEST_F(DeviceServicesTest, WebRequestFailsAtTheNextFrameBoundaryWithAnErrorText) {
    struct Case {
        const char* url;
        const char* error;
    };
    const Case cases[] = {
        {"321321321", "Malformed address: \"321321321\""},
        {"https://example.com/time", WebRequests::kNoConnection},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // A new request is still pending when it is returned, even for a malformed address, so a
        // caller has time to start waiting for it.
        auto request = device->webRequest(c.url);
        EXPECT_FALSE(request->isDone());
        runtime->runFrames(1);
        EXPECT_TRUE(request->isDone());
        EXPECT_FALSE(request->succeeded());
        EXPECT_EQ(request->error(), c.error);
    }
}

TEST_F(DeviceServicesTest, RoutineReadsTheSetClockWhenItsFailedRequestIsDone) {
    device->clock().set({2024, 5, 17, 9, 3, 7});
    defineScene(0, "A", [](World& w) { w.create("time").add<ClockAfterRequest>(); });
    runtime->loadNow(0);
    auto* reader = world().find("time")->get<ClockAfterRequest>();
    reader->startRoutine(reader->Run(device->webRequest("321321321")));
    EXPECT_FALSE(reader->reading);
    // 60 frames are one second, far more than the routine needs. It read the clock after the
    // first, when 16.67 ms had passed, cut to 16; the clock itself ran on to 09:03:08.
    runtime->runFrames(60);
    ASSERT_TRUE(reader->reading);
    // The request ended at the first frame boundary, 1/60 s after the clock was set.
    EXPECT_EQ(reader->reading->text(), "2024-05-17 09:03:07");
    EXPECT_EQ(reader->reading->millisecond, 16);
    EXPECT_EQ(device->clock().now().text(), "2024-05-17 09:03:08");
}

TEST_F(DeviceServicesTest, ClockTicksCountFromYearOne) {
    struct Case {
        LocalDateTime time;
        std::int64_t ticks;
    };
    // A tick is 100 ns, so a day has 864000000000 of them. 2000-01-01 is 730119 days after the
    // first day of year one, and 730119 * 864000000000 gives the second row. The third row is one
    // millisecond, 10000 ticks, short of the next midnight.
    const Case cases[] = {
        {{1, 1, 1}, 0},
        {{2000, 1, 1}, 630822816000000000},
        {{2024, 2, 29, 23, 59, 59, 999}, 638448479999990000},
        {{2025, 1, 1}, 638712864000000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time.text());
        EXPECT_EQ(c.time.ticks(), c.ticks);
        EXPECT_EQ(LocalDateTime::fromTicks(c.ticks), c.time);
    }
    // 2023 is no leap year, so the date is refused and the clock stays unset.
    EXPECT_FALSE(device->clock().set({2023, 2, 29}));
    EXPECT_FALSE(device->clock().isSet());
    EXPECT_TRUE(device->clock().set({2024, 12, 31, 23, 59, 59}));
    // One second carries through minute, hour, day and month into the new year.
    device->clock().advance(1.0);
    EXPECT_EQ(device->clock().now().text(), "2025-01-01 00:00:00");
}

TEST_F(DeviceServicesTest, ResolutionChangeTakesEffectAtTheNextFrame) {
    device->screen().requestResolution(640, 1136, false);
    EXPECT_EQ(device->screen().width(), Screen::kDefaultWidth);
    runtime->runFrames(1);
    EXPECT_EQ(device->screen().width(), 640);
    EXPECT_EQ(device->screen().height(), 1136);

    // A refused size is dropped at once: it neither changes the screen at the next frame nor joins
    // the list of requests.
    device->screen().requestResolution(0, 100, false);
    EXPECT_TRUE(Log::contains("Resolution 0 x 100 refused: width and height must be positive"));
    runtime->runFrames(1);
    EXPECT_EQ(device->screen().width(), 640);
    EXPECT_EQ(device->screen().requests(), (std::vector<ResolutionRequest>{{640, 1136, false}}));
}

TEST_F(DeviceServicesTest, QuitEndsTheRunAfterTheFrame) {
    runtime->runFrames(3);
    device->quit();
    // The quit came between frames, so none of these ten runs and the count stays at 3.
    runtime->runFrames(10);
    EXPECT_EQ(runtime->time().frameCount(), 3u);
    EXPECT_TRUE(device->quitRequested());
}

}  // namespace
}  // namespace quorvik::test
