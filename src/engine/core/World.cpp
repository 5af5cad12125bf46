/*
 * Runs a frame in a fixed order over components, routines and signals, and swaps and destroys
 * scenes. New components wait in a queue that is emptied before each round of update hooks, so
 * that Start comes before their updates. Requested scene changes come at the beginning of a frame
 * and queued destruction at its end.
 */
#include "engine/core/World.h"

#include <ranges>
#include <stdexcept>

#include "engine/core/Time.h"

namespace wk {

World::World() { Time::Reset(); }

// Done here rather than left to the members, so that the scheduler, rosters and signals still
// exist while the objects are destroyed.
World::~World() { Clear(); }

void World::Clear() {
  sceneRoot_.DestroyNow();
  persistentRoot_.DestroyNow();
  // The roots stay fit for use, so that the game can be started again in the same world.
  for (Object* root : {&sceneRoot_, &persistentRoot_}) root->Build([](Object&) {});
}

void World::LoadScene(Scene scene) {
  // The old scene goes first, so CurrentScene still names it while its objects are destroyed.
  sceneRoot_.DestroyNow();
  scene_ = std::move(scene);
  sceneRoot_.name = scene_.name;
  Guarded(sceneRoot_, [this] {
    sceneRoot_.Build(scene_.build);
    onSceneLoaded.Raise(scene_);
  });
}

std::shared_ptr<const SceneLoad> World::LoadSceneAsync(const std::string& name) {
  std::optional<Scene> scene = findScene ? findScene(name) : std::nullopt;
  if (!scene) throw std::invalid_argument("There is no scene named '" + name + "'");
  return sceneLoads_.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(*scene)}));
}

// Building a scene is one indivisible step, so a load spends the frame before it half-way, where a bar can show it.
void World::LoadRequestedScene() {
  if (sceneLoads_.empty()) return;
  const std::shared_ptr<SceneLoad> load = sceneLoads_.front();
  // Progress goes from 0 to 0.5 in the first step and to 1 in the second, which builds the scene.
  // Only the front request moves, so later ones wait their turn.
  load->progress += 0.5f;
  if (load->progress < 1) return;
  sceneLoads_.erase(sceneLoads_.begin());
  LoadScene(load->scene);
  load->done = true;
}

void World::Step(double realSeconds) {
  Time::Advance(realSeconds);
  LoadRequestedScene();
  StartNewComponents();
  Guarded(sceneRoot_, [this] { onFrameStart.Raise(); });
  RunFixedSteps();
  RunHooks(updates_, &Component::Update);
  scheduler_.ResumeTimed();
  StartNewComponents();
  Guarded(sceneRoot_, [this] { onMoved.Raise(); });
  RunHooks(lateUpdates_, &Component::LateUpdate);
  scheduler_.ResumeEndOfFrame();
  StartNewComponents();
  DestroyDoomed();
}

void World::RunFixedSteps() {
  // With the game clock at 0.05 s this runs the steps for 0.02 and 0.04 and leaves 0.01 for later
  // frames. A stopped clock runs none.
  while (fixedTime_ + Time::kFixedStep <= Time::Now()) {
    fixedTime_ += Time::kFixedStep;
    RunHooks(fixedUpdates_, &Component::FixedUpdate);
    scheduler_.ResumeFixedStep();
  }
}

void World::RunHooks(Roster<Component>& roster, void (Component::*hook)()) {
  StartNewComponents();
  roster.ForEach([hook](Component& component) { Guarded(component.Owner(), [&] { (component.*hook)(); }); });
}

void World::StartNewComponents() {
  // Indexed, with the size read anew each time, because a Start may queue more components; these
  // start in the same pass.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].Get();
    if (!component || !component->live_ || component->started_) continue;
    component->started_ = true;
    Guarded(component->Owner(), [component] { component->Start(); });
  }
  unstarted_.clear();
}

void World::DestroyDoomed() {
  // Destroying may doom more, so each batch is taken out whole and the loop goes on until both
  // queues are empty.
  while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
    for (const Handle<Component>& doomed : std::exchange(doomedComponents_, {})) {
      if (!doomed) continue;
      doomed->Finish();
      std::erase_if(doomed->Owner().components_, [&](const auto& component) { return doomed == component.get(); });
    }
    for (const Handle<Object>& doomed : std::exchange(doomedObjects_, {})) {
      if (doomed) doomed->DestroyNow();
    }
  }
}

// The managers hear last, the first of them last of all, so that they can still send and save what the others hand in.
void World::Notify(const std::function<void(Component&)>& hook) {
  for (const Object* root : {&sceneRoot_, &persistentRoot_}) {
    const auto components = root->AllComponents();
    for (const Handle<Component>& component : components | std::views::reverse) {
      if (component->live_) Guarded(component->Owner(), [&] { hook(*component); });
    }
  }
}

void World::NotifyFocus(bool focused) {
  Notify([focused](Component& component) { component.OnAppFocus(focused); });
}

void World::NotifyPause(bool paused) {
  Notify([paused](Component& component) { component.OnAppPause(paused); });
}

void World::NotifyQuit() {
  Notify([](Component& component) { component.OnAppQuit(); });
}

}  // namespace wk
