#pragma once

namespace wk {

// The engine alone under a battle's load: `walkers` objects on a path, and towers that track and shoot them.
// Returns milliseconds a frame.
double BenchCrowd(int walkers);

}  // namespace wk
