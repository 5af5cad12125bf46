#pragma once

namespace wk {

class Object;
struct Battlefield;

// The tutorial's manager with its two screens. They outlive the scene.
void BuildTutorial(Object& scene);

// Each puts the tutorial's markers on a scene that has just been built.
void MarkMenuTargets(Object& scene);
void MarkBattleTargets(Object& scene, const Battlefield& field);

}  // namespace wk
