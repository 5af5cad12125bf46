#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"

namespace wk {

// Marks a pooled copy. It is free for the next request whenever its object is inactive.
class PoolObject : public Component {
 public:
  // Game seconds after each activation until it returns by itself; 0 for never.
  float timeToPool = 0;

  void ReturnToPool();
  void OnEnable() override;

 private:
  Routine ReturnAfterTime();
};

// The copies of one template. It only ever grows, and always from the template, so that a new copy never inherits a
// live one's state.
class ObjectPooling {
 public:
  std::vector<Handle<PoolObject>> objects;
  Handle<Object> objectsParent;

  void Initialize(int count, Template sample, Object& parent);
  void AddObject();
  // The first free copy, still inactive.
  PoolObject& GetObject();

 private:
  Template sample_;
};

// The current scene's pools, each under its template's name.
class PoolManager {
 public:
  struct PoolPart {
    Template prefab;
    int count = 0;
    ObjectPooling ferula;
  };

  static inline std::vector<PoolPart> pools;
  static inline Handle<Object> objectsParent;

  static void Initialize(std::vector<PoolPart> newPools);
  // Places and activates a free copy; null when the scene has no such pool.
  static Object* GetObject(std::string_view name, Vec2 position, float rotation = 0);
};

// Gives its scene's pools to the PoolManager when it wakes.
class PoolSetup : public Component {
 public:
  std::vector<PoolManager::PoolPart> pools;

  void Awake() override { PoolManager::Initialize(std::move(pools)); }
};

}  // namespace wk
