#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "state/config/Records.h"

namespace wk {

class EnemySpawner;
class Image;
class Text;

// Sends one enemy of its kind, outside the waves.
class SpawnMobButton : public Component {
 public:
  Handle<Text> text;
  Handle<Image> icon;
  const EnemySetting* setting = nullptr;
  Handle<EnemySpawner> spawner;

  void SpawnMob();
};

// The tester's panel: a button for each of a spawner's kinds.
class SpawnMobScript : public Component {
 public:
  Handle<EnemySpawner> spawner;
  Template buttonPref;
  Handle<Object> buttonParent;
  std::vector<Handle<SpawnMobButton>> buttons;

  void Start() override;
};

}  // namespace wk
