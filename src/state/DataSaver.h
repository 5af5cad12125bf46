#pragma once

#include "engine/core/Component.h"
#include "state/PlayerData.h"

namespace wk {

// Reads and writes the device record in the preference store.
class DataSaver : public Component {
 public:
  // Flushes the whole store.
  void Save(const Data& data) const;
  // A record that cannot be read, or is missing from a file of preferences that held other keys, is discarded together
  // with every other key, once the preferences that held it are kept aside as damaged ones are.
  Data Load() const;
  // The device identity that stands whole in the copy of preferences that were found damaged, or empty.
  static std::string IdentityInDamagedSave();
  // Wipes the store, and the file that older versions kept under this name.
  static void ClearSave(const std::string& fileName);
};

}  // namespace wk
