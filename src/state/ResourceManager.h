#pragma once

#include "engine/core/Component.h"
#include "state/config/Names.h"
#include "state/config/Resource.h"

namespace wk {

// The only place where the two balances change: the account's, whose every new total is posted to the backend, and the
// battle's pool, which stays on the device.
class ResourceManager : public Component {
 public:
  // How one kind of entry is shown.
  struct ResourceInterfaceData {
    SpriteName icon;
    SpriteName back;
    std::string nameKey;
    std::string descriptionKey;
    int quality = 0;
  };

  static inline Handle<ResourceManager> instance;

  // Both work in whole tenths of a material and stop at 0. Callers check first that the balance suffices.
  void AddResources(const Resource& bundle);
  void RemoveResources(const Resource& bundle);

  // `earned` is for kill rewards, which count towards the mission's objectives.
  void AddMissionResources(const Resource& bundle, bool earned);
  void RemoveMissionResources(const Resource& bundle);

  // Scales a price: its materials, drawings and talent medals. Nothing else is kept.
  static Resource MultiplyResources(const Resource& bundle, float mult);
  // Compares materials, drawings and talent medals.
  static bool HasResources(const Resource& price, const Resource& balance);
  // For a volume, `index` is its position in Settings::volumeSettings.
  static ResourceInterfaceData ResInterfaceData(ResourceType type, int index = 0);

  void Awake() override { ClaimPersistent(instance); }
};

}  // namespace wk
