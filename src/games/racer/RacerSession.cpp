/*
 * Hands the session's lifetime to GameSession, instantiated for RacerSession; no state is held
 * here.
 */
#include "racer/RacerSession.h"

#include "shared/session/GameSession.h"

namespace quorvik {

RacerSession& RacerSession::current() {
    return GameSession<RacerSession>::current();
}

void RacerSession::leave() {
    GameSession<RacerSession>::leave();
}

void RacerSession::drop() {
    GameSession<RacerSession>::drop();
}

}  // namespace quorvik
