#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/SdlInputSource.h"
#include "frontend/Window.h"
#include "support/IgnoredDriverLeaks.h"

namespace quorvik {
namespace {

SDL_Event key(SDL_Keycode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = code;
    return e;
}

SDL_Event button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The window's events as the input service sees them: the back key and the letters by name,
// and the mouse in game-area pixels counted from the bottom-left; a press in a letterbox bar
// is no touch, and neither is its release.
TEST(SdlInputSource, MapsKeysAndPointerIntoTheGameArea) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const test::IgnoredDriverLeaks driver;
    Window window;
    std::string error;
    // 540 wide and 1160 high: bars of 100 pixels above and below the 540 x 960 area.
    ASSERT_TRUE(window.open("test", 540, 1160, &error)) << error;
    SdlInputSource input(window);
    for (const SDL_Event& e :
         {key(SDLK_ESCAPE, true), key(SDLK_BACKSPACE, true), key(SDLK_g, true), key(SDLK_g, false),
          key(SDLK_F5, true), button(SDL_MOUSEBUTTONDOWN, 10, 50),
          button(SDL_MOUSEBUTTONUP, 10, 50), button(SDL_MOUSEBUTTONDOWN, 30, 1059),
          button(SDL_MOUSEBUTTONUP, 40, 160)}) {
        input.handle(e);
    }
    std::vector<InputEvent> events;
    input.poll(events);
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::KeyDown);
    EXPECT_EQ(events[0].key, "back");  // Backspace is the same key, still held
    EXPECT_EQ(events[1].key, "g");
    EXPECT_EQ(events[2].kind, InputEvent::Kind::KeyUp);
    EXPECT_EQ(events[3].kind, InputEvent::Kind::PointerDown);
    EXPECT_FLOAT_EQ(events[3].position.x, 30.0f);
    EXPECT_FLOAT_EQ(events[3].position.y, 1.0f);
    EXPECT_EQ(events[4].kind, InputEvent::Kind::PointerUp);
    EXPECT_FLOAT_EQ(events[4].position.y, 900.0f);
}

}  // namespace
}  // namespace quorvik
