#pragma once

namespace wk {

// How a picture meets what lies under it: covering it, or adding light to it.
enum class Blend { normal, additive };

}  // namespace wk
