#pragma once

#include <string_view>

namespace wk {

class LoginManager;

// Queues the fifteen reads that follow a login, each of which puts its answer into the player's state.
void QueueStateReads(LoginManager& login);

// Queues the reads of the running builds and studies, whose countdowns stand still while the game is suspended.
void QueueTimerReads(LoginManager& login);

// The backend counts levels from 1, with 0 for none, and the game from 0, with -1 for none. A level beyond the `levels`
// that there are is taken as the top one, and one below none as none.
int LocalLevel(std::string_view what, int serverLevel, int levels);

}  // namespace wk
