#pragma once

namespace wk {

class LoginManager;

// Queues the fifteen reads that follow a login, each of which puts its answer into the player's state.
void QueueStateReads(LoginManager& login);

// Queues the reads of the running builds and studies, whose countdowns stand still while the game is suspended.
void QueueTimerReads(LoginManager& login);

}  // namespace wk
