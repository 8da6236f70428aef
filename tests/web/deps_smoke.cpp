// Checks that the web build's libraries (scripts/web-deps) link and work under node: a store in
// the in-memory file system, a falling sphere, a parsed document, SDL's event queue, a font
// rendered through freetype, a PNG written to memory. Build and run it with
// tests/web/run-deps-smoke; it prints one line per library and exits 0 when all worked.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <btBulletDynamicsCommon.h>
#include <sqlite3.h>
#include <stb_image_write.h>
#include <yaml-cpp/yaml.h>

#include <spdlog/spdlog.h>
#include <tweeny/easing.h>
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The value is read through a second connection, after the first is closed, so it must have come
// from the stored file. A failed create or insert shows up here as a missing row.
bool checkSqlite() {
    sqlite3* db = nullptr;
    if (sqlite3_open("/tmp/smoke.db", &db) != SQLITE_OK)
        return false;
    sqlite3_exec(db, "CREATE TABLE kv(k TEXT PRIMARY KEY, v TEXT); INSERT INTO kv VALUES('a','42')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    sqlite3_open("/tmp/smoke.db", &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT v FROM kv WHERE k='a'", -1, &stmt, nullptr);
    // The column may be read only once the step has returned a row, hence the order around &&.
    bool ok = sqlite3_step(stmt) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "42";
    // The statement goes first: sqlite3_close refuses a connection that still has one open.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    std::printf("sqlite %s: reopened value %s\n", sqlite3_libversion(), ok ? "42" : "missing");
    return ok;
}

// The world keeps pointers to the parts declared above it, so they must outlive it. The body is
// declared after the world and is destroyed before it, which is why it is removed by hand at the
// end.
bool checkBullet() {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -10, 0));
    btSphereShape shape(0.5f);
    btVector3 inertia;
    shape.calculateLocalInertia(1.0f, inertia);
    btDefaultMotionState motion(btTransform(btQuaternion::getIdentity(), btVector3(0, 10, 0)));
    btRigidBody body(btRigidBody::btRigidBodyConstructionInfo(1.0f, &motion, &shape, inertia));
    world.addRigidBody(&body);
    // Sixty fixed steps make one second. Bullet updates the speed before the position, so the fall
    // is 10/3600 * (1 + 2 + ... + 60) = 5.08 and y ends near 4.92, not at the exact 5.0; the range
    // below allows for that.
    for (int i = 0; i < 60; ++i)
        world.stepSimulation(1.0f / 60.0f, 1, 1.0f / 60.0f);
    float y = body.getWorldTransform().getOrigin().getY();
    world.removeRigidBody(&body);
    std::printf("bullet: sphere at y=%.4f after 1 s (sizeof(btScalar)=%zu)\n", y, sizeof(btScalar));
    return y < 5.5f && y > 4.5f && sizeof(btScalar) == 4;
}

// Success runs through the catch block: the unclosed list has to throw, which also shows that C++
// exceptions work in this build. Reaching the line after it is the failure.
bool checkYaml() {
    try {
        YAML::Node doc = YAML::Load("scene: Hub\nobjects: [a, b, c]\n");
        YAML::Load("bad: [unclosed");
        std::printf("yaml: no error for a bad document\n");
        return false;
    } catch (const YAML::Exception& e) {
        // Parsed again because the first `doc` ended with the try block.
        YAML::Node doc = YAML::Load("scene: Hub\nobjects: [a, b, c]\n");
        std::printf("yaml: scene %s, %zu objects, bad document caught (%s)\n",
                    doc["scene"].as<std::string>().c_str(), doc["objects"].size(), e.what());
        return doc["objects"].size() == 3;
    }
}

bool checkSdl() {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        return false;
    SDL_Event sent{};
    sent.type = SDL_USEREVENT;
    sent.user.code = 7;
    SDL_PushEvent(&sent);
    SDL_Event got{};
    // Looks at the first event out of the queue only; the code 7 tells it from another user event.
    bool ok = SDL_PollEvent(&got) == 1 && got.type == SDL_USEREVENT && got.user.code == 7;
    SDL_version v;
    SDL_GetVersion(&v);
    std::printf("sdl %d.%d.%d: user event %s\n", v.major, v.minor, v.patch,
                ok ? "round-tripped" : "lost");
    return ok;
}

// Needs a font at /font.ttf in the program's file system; without it the check fails with
// SDL_ttf's message.
bool checkTtf() {
    if (TTF_Init() != 0)
        return false;
    TTF_Font* font = TTF_OpenFont("/font.ttf", 24);
    if (font == nullptr) {
        std::printf("ttf: %s\n", TTF_GetError());
        return false;
    }
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Orvanta", SDL_Color{255, 255, 255, 255});
    // A width above 40 pixels rules out a surface with next to no text on it.
    bool ok = text != nullptr && text->w > 40;
    std::printf("ttf: rendered %dx%d\n", text ? text->w : 0, text ? text->h : 0);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
    TTF_Quit();
    // Asking for the version makes the mixer library link; it has no part in the result.
    const SDL_version* mix = Mix_Linked_Version();
    std::printf("mixer %d.%d.%d linked\n", mix->major, mix->minor, mix->patch);
    return ok;
}

bool checkStb() {
    std::vector<unsigned char> pixels(4 * 4 * 3, 200), png;
    // The writer may hand over the PNG in pieces, so the callback appends. The last argument is
    // the row length: 4 pixels of 3 bytes are 12. If nothing is written, `png` stays empty and the
    // size test below fails.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<unsigned char>*>(context);
            out->insert(out->end(), static_cast<unsigned char*>(data),
                        static_cast<unsigned char*>(data) + size);
        },
        &png, 4, 4, 3, pixels.data(), 12);
    std::printf("stb: %zu-byte PNG, eased %.2f\n", png.size(),
                tweeny::easing::quadraticOut.run(0.5f, 0.0f, 1.0f));
    // A PNG begins with an 8-byte signature whose second byte is 'P', so more than 8 bytes means
    // data follows it. The eased value is printed but not checked.
    return png.size() > 8 && png[1] == 'P';
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"deps smoke"};
    // Returns from main by itself on --help or a bad option, before a check has run.
    CLI11_PARSE(cli, argc, argv);
    spdlog::info("web libraries smoke test");
    // Every check runs, so one failure does not hide another.
    bool ok = true;
    // check() stands left of &&, so it is called even when `ok` is already false.
    for (auto check : {checkSqlite, checkBullet, checkYaml, checkSdl, checkTtf, checkStb}) {
        ok = check() && ok;
    }
    std::printf("%s\n", ok ? "all libraries work" : "FAILED");
    return ok ? 0 : 1;
}
