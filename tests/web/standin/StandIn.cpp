// A small stand-in for the app in the browser, for proving the page and the browser test
// without the whole app: it draws a frame that is not one colour, keeps a number in its data
// folder that each touch raises (and flushes it as the store does after a commit), reports
// the tilt and the back key, and quits on "q". Every fact the test checks is a log line.
#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "frontend/web/WebBackKey.h"
#include "frontend/web/WebCanvasSize.h"
#include "frontend/web/WebPage.h"
#include "frontend/web/WebTilt.h"

namespace {

constexpr const char* kCountFile = "/data/quorvik/standin.txt";

struct StandIn {
    quorvik::WebTilt tilt;
    quorvik::WebCanvasSize canvas;
    int touches = 0;
    float tiltX = 0.0f;
};

StandIn* app = nullptr;

int readCount() {
    std::ifstream in(kCountFile);
    int n = 0;
    return in >> n ? n : 0;
}

void saveCount(int n) {
    std::ofstream(kCountFile) << n << "\n";
    quorvik_web_store_committed();
}

void quit() {
    emscripten_cancel_main_loop();
    std::printf("Stand-in quit\n");
    quorvik_web_closed();
}

EM_BOOL onTouch(int, const EmscriptenTouchEvent* event, void*) {
    for (int i = 0; i < event->numTouches; ++i) {
        if (event->touches[i].isChanged) {
            ++app->touches;
            saveCount(app->touches);
            std::printf("Stand-in touch %d at %ld %ld\n", app->touches, event->touches[i].targetX,
                        event->touches[i].targetY);
            break;
        }
    }
    return EM_TRUE;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* event, void*) {
    const std::string key = event->key;
    if (key == "Escape") {
        quorvik_web_back();
    } else if (key == "q") {
        quit();
    }
    return EM_FALSE;
}

// Bands whose colours follow the touch count and the tilt, so a screenshot shows the state.
void frame() {
    for (int n = quorvik::WebBackKey::takePresses(); n > 0; --n) {
        std::printf("Stand-in back\n");
    }
    if (const auto g = app->tilt.take()) {
        app->tiltX = g->x;
        std::printf("Stand-in tilt %.2f %.2f %.2f\n", g->x, g->y, g->z);
    }
    const auto& size = app->canvas.size();
    glViewport(0, 0, size.pixelWidth, size.pixelHeight);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.06f, 0.06f, 0.1f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    const int band = size.pixelHeight / 8;
    for (int i = 0; i < 4; ++i) {
        glScissor(size.pixelWidth / 8, band * (2 * i + 1), size.pixelWidth * 3 / 4, band);
        const float lit = static_cast<float>((app->touches + i) % 4) / 3.0f;
        glClearColor(1.0f, 0.84f * lit, 0.16f + 0.5f * (app->tiltX + 1.0f) / 2.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

}  // namespace

int main() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.preserveDrawingBuffer = EM_TRUE;
    const auto context = emscripten_webgl_create_context("#canvas", &attributes);
    if (context <= 0) {
        std::fprintf(stderr, "[error] Stand-in: no WebGL2\n");
        return 1;
    }
    emscripten_webgl_make_context_current(context);
    app = new StandIn();
    app->canvas.follow([](const quorvik::WebCanvasSize::Size& s) {
        std::printf("Stand-in canvas %dx%d\n", s.pixelWidth, s.pixelHeight);
    });
    app->touches = readCount();
    std::printf("Stand-in started; count %d\n", app->touches);
    emscripten_set_touchstart_callback("#canvas", nullptr, EM_FALSE, onTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onKey);
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
