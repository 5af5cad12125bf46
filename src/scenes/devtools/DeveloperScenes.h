#pragma once

namespace wk {

class Object;
struct Deployment;

inline constexpr const char* kPrototypesScene = "Prototypes";

// Outlives the scene, and shows nothing unless a tester logs in.
void BuildTesterPanel(Object& scene, const Deployment& deployment);
void BuildPrototypesScene(Object& scene);

}  // namespace wk
