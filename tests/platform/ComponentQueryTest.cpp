#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

class Marked {
  public:
    virtual ~Marked() = default;
};

class Piece : public Behaviour {
  public:
    static void describe(ClassInfo&) {}
};

class MarkedPiece : public Piece, public Marked {
  public:
    static void describe(ClassInfo&) {}
};

class Other : public Behaviour {
  public:
    static void describe(ClassInfo&) {}
};

using ComponentQueryTest = RuntimeTest;

template <typename T>
std::vector<std::string> names(const std::vector<T*>& found) {
    std::vector<std::string> out;
    for (const T* p : found) {
        out.push_back(p->object().name());
    }
    return out;
}

// The world answers a class with its derived classes too, in creation order across classes,
// as one object's own query does.
TEST_F(ComponentQueryTest, TheWorldFindsAClassAndItsDerivedClassesInCreationOrder) {
    // Asked before any derived component exists: the answer must follow the newcomers.
    EXPECT_EQ(world().findComponent<Marked>(), nullptr);
    world().create("a").add<Piece>();
    world().create("b").add<MarkedPiece>();
    world().create("other").add<Other>();
    world().create("c").add<Piece>();
    SceneObject& hidden = world().create("d");
    hidden.add<MarkedPiece>();
    hidden.setActive(false);

    using Names = std::vector<std::string>;
    EXPECT_EQ(names(world().findComponents<Piece>()), (Names{"a", "b", "c"}));
    EXPECT_EQ(names(world().findComponents<Piece>(true)), (Names{"a", "b", "c", "d"}));
    EXPECT_EQ(names(world().findComponents<MarkedPiece>(true)), (Names{"b", "d"}));
    ASSERT_NE(world().findComponent<Marked>(), nullptr);
    EXPECT_EQ(dynamic_cast<Piece*>(world().findComponent<Marked>())->object().name(), "b");

    // Once "a" is on its way out, the first is the derived class's "b", ahead of "c".
    world().destroy(*world().find("a"));
    EXPECT_EQ(world().findComponent<Piece>()->object().name(), "b");
    runtime->runFrames(1);
    EXPECT_EQ(names(world().findComponents<Piece>(true)), (Names{"b", "c", "d"}));
    EXPECT_EQ(world().find("b")->get<Piece>(), world().findComponent<Piece>());
}

}  // namespace
}  // namespace quorvik::test
