#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"

namespace wk {

struct Scene {
  std::string name;
  int index = -1;
  std::function<void(Object& root)> build;
};

// How far a requested scene change has come.
struct SceneLoad {
  Scene scene;
  float progress = 0;
  bool done = false;
};

// All objects, and the order of a frame. Objects hang below one of two roots: the current scene's, and that of the
// objects which outlive scenes.
class World : public Service<World> {
 public:
  // Knows the game's scenes by name.
  std::function<std::optional<Scene>(const std::string& name)> findScene;

  // The clock has advanced and nothing has updated yet: the time for input and network answers.
  Signal<> onFrameStart;
  // Updates and routines have moved things: the time for triggers.
  Signal<> onMoved;
  // The new scene is awake and enabled but has not started.
  Signal<const Scene&> onSceneLoaded;

  World();
  ~World();

  Object& SceneRoot() { return sceneRoot_; }
  Object& PersistentRoot() { return persistentRoot_; }
  const Scene& CurrentScene() const { return scene_; }

  // Replaces the current scene at once. Not for use inside a frame.
  void LoadScene(Scene scene);
  // Replaces it between two frames. Throws if there is no scene of that name.
  std::shared_ptr<const SceneLoad> LoadSceneAsync(const std::string& name);

  // One frame: a pending scene change, onFrameStart, FixedUpdate, Update, routines, onMoved, LateUpdate, the routines
  // that wait for the frame's end, and destruction.
  void Step(double realSeconds);

  void NotifyFocus(bool focused);
  void NotifyPause(bool paused);
  void NotifyQuit();
  // Asks the frame loop to end; it then calls NotifyQuit.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Destroys every object now, while the services that their hooks use are still there.
  void Clear();

 private:
  friend class Component;
  friend class Object;

  void LoadRequestedScene();
  void RunFixedSteps();
  void RunHooks(Roster<Component>& roster, void (Component::*hook)());
  void StartNewComponents();
  void DestroyDoomed();
  void Notify(const std::function<void(Component&)>& hook);

  Scheduler scheduler_;
  Roster<Component> fixedUpdates_;
  Roster<Component> updates_;
  Roster<Component> lateUpdates_;
  std::vector<Handle<Component>> unstarted_;
  std::vector<Handle<Component>> doomedComponents_;
  std::vector<Handle<Object>> doomedObjects_;
  std::vector<std::shared_ptr<SceneLoad>> sceneLoads_;
  Scene scene_;
  Object persistentRoot_{"Persistent", nullptr};
  Object sceneRoot_{"Scene", nullptr};
  double fixedTime_ = 0;
  bool quitRequested_ = false;
};

}  // namespace wk
