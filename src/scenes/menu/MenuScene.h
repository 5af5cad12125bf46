#pragma once

namespace wk {

class Object;

void BuildMenuScene(Object& scene);

}  // namespace wk
