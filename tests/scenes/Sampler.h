#pragma once

namespace wk {

class Object;

// A scene that shows every piece of the kit at work.
void BuildSampler(Object& scene);

}  // namespace wk
