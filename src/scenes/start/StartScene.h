#pragma once

#include <string>
#include <vector>

namespace wk {

class Object;
struct Deployment;

// The keys of the advice texts.
std::vector<std::string> AdviceKeys();

// These outlive the scene.
void BuildManagers(Object& scene, const Deployment& deployment);
void BuildLoadingScreen(Object& scene);
void BuildAdCard(Object& scene);
void BuildPurchaseSheet(Object& scene);

void BuildStartScreen(Object& scene);

}  // namespace wk
