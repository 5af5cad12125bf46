#pragma once

#include <string>

#include "engine/core/Component.h"

namespace wk {

// Asks a player who has come far enough for a rating, at most once a run.
class RateApp : public Component {
 public:
  static inline Handle<RateApp> instance;

  // The game's page in the store.
  std::string url_android;

  void ShowRateApp() const;
  void OpenAppURL() const;
  void CloseRate() const;

  void Awake() override { ClaimPersistent(instance); }
};

// A button that opens a web address in the system's browser.
class OpenLink : public Component {
 public:
  std::string link;

  void DoOpenLink() const;
};

}  // namespace wk
