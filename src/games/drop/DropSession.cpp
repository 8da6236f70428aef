/*
 * Forwards to GameSession<DropSession>, so users of the header reach the session without including
 * that template.
 */
#include "drop/DropSession.h"

#include "shared/session/GameSession.h"

namespace quorvik {

DropSession& DropSession::current() {
    return GameSession<DropSession>::current();
}

void DropSession::leave() {
    GameSession<DropSession>::leave();
}

void DropSession::drop() {
    GameSession<DropSession>::drop();
}

}  // namespace quorvik
