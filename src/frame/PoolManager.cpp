/*
 * Keeps inactive copies of templates ready and hands them out by name. PoolManager finds the pool,
 * ObjectPooling finds or builds a free copy, and deactivating that copy frees it again.
 */
#include "frame/PoolManager.h"

#include "engine/core/World.h"

namespace wk {

void PoolObject::ReturnToPool() { Owner().SetActive(false); }

void PoolObject::OnEnable() {
  // The wait starts afresh with each activation.
  if (timeToPool > 0) StartRoutine(ReturnAfterTime());
}

Routine PoolObject::ReturnAfterTime() {
  co_await Seconds(timeToPool);
  ReturnToPool();
}

void ObjectPooling::Initialize(int count, Template sample, Object& parent) {
  objects.clear();
  objectsParent = parent;
  sample_ = std::move(sample);
  for (int i = 0; i < count; ++i) AddObject();
}

void ObjectPooling::AddObject() {
  objectsParent->AddChild(sample_.name, [this](Object& copy) {
    sample_.build(copy);
    // A marker built by the template is kept, with its timeToPool; an added one has 0 and does not
    // return by itself.
    PoolObject* marker = copy.Get<PoolObject>();
    objects.emplace_back(marker ? *marker : copy.Add<PoolObject>());
    copy.SetActive(false);
  });
}

PoolObject& ObjectPooling::GetObject() {
  for (const Handle<PoolObject>& copy : objects) {
    // An empty handle, whose copy has been destroyed, is passed over.
    if (copy && !copy->Owner().ActiveInHierarchy()) return *copy;
  }
  AddObject();
  return *objects.back();
}

void PoolManager::Initialize(std::vector<PoolPart> newPools) {
  pools = std::move(newPools);
  std::erase_if(pools, [](const PoolPart& part) { return !part.prefab; });
  objectsParent = World::Get().SceneRoot().AddChild("Pool");
  for (PoolPart& part : pools) part.ferula.Initialize(part.count, part.prefab, *objectsParent);
}

Object* PoolManager::GetObject(std::string_view name, Vec2 position, float rotation) {
  if (!objectsParent || !objectsParent->ActiveInHierarchy()) return nullptr;
  for (PoolPart& part : pools) {
    if (part.prefab.name != name) continue;
    Object& copy = part.ferula.GetObject().Owner();
    // Placed while still inactive, so that whatever runs on activation finds the copy in its new
    // position.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    copy.SetActive(true);
    return &copy;
  }
  return nullptr;
}

}  // namespace wk
