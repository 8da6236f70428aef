#pragma once

#include <memory>
#include <utility>

namespace quorvik {

// Where the session of one game lives: `S` holds what the game's class-wide names read and
// write (its components' published handles, the race's counters...). A session is made on
// first use; the SessionKeeper ends it when the player moves to a scene of another game, and
// drops it at the runtime's shutdown (a scenario's restart among them), so a game always starts
// from its defaults. `S::kept` is what the game keeps for the whole run of the app: it carries
// over into the next session when the player leaves and comes back, and goes only with a drop.
template <typename S>
class GameSession {
  public:
    GameSession() = delete;

    static S& current() {
        if (!session_) {
            session_ = std::make_unique<S>();
        }
        return *session_;
    }
    // The player has left the game: a fresh session, with what the run keeps.
    static void leave() {
        if (!session_) {
            return;
        }
        auto kept = std::move(session_->kept);
        session_ = std::make_unique<S>();
        session_->kept = std::move(kept);
    }
    static void drop() { session_.reset(); }

  private:
    static inline std::unique_ptr<S> session_;
};

}  // namespace quorvik
