#include "frame/fpsMeter.h"

#include <numeric>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace wk {

void fpsMeter::Update() {
  // The sixtieth of a second is a shade too long as a float, and would read 59.
  constexpr float kRoundingSlack = 0.001f;
  if (Time::RealDelta() <= 0) return;
  fpsList.push_back(static_cast<int>(1 / Time::RealDelta() + kRoundingSlack));
  timer += Time::RealDelta();
  if (timer < frequency) return;

  const long wholeMean = std::accumulate(fpsList.begin(), fpsList.end(), 0L) / std::ssize(fpsList);
  fps = static_cast<float>(wholeMean);
  text->text = FloatText(fps) + " FPS";
  fpsList.clear();
  timer = 0;
}

}  // namespace wk
