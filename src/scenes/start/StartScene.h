#pragma once

namespace wk {

class Object;
struct Deployment;

// These two outlive the scene.
void BuildManagers(Object& scene, const Deployment& deployment);
void BuildLoadingScreen(Object& scene);

void BuildStartScreen(Object& scene);

}  // namespace wk
