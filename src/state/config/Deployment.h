#pragma once

#include <vector>

#include "online/protocol/Endpoints.h"
#include "state/config/BuildSettings.h"

namespace wk {

// What differs between one build of the game and another: content/deployment.yaml.
struct Deployment : BuildSettings {
  // An empty address means the backend inside the game.
  std::string serverLink_prod;
  std::string serverLink_test;
  // A path on the backend, or a whole address.
  std::string bundlesLink = "/bundles/";
  Endpoints paths;
  // Web pages; one without an address has no button.
  std::string storePageLink;
  std::string supportLink;
  std::string privacyLink;
  std::string loginMail;

  // For testers: log in as this identity, and load the test bundles.
  bool useTestAuthIdent = false;
  std::string testAuthIdent;
  bool loadTestBundle = false;
  // The accounts that get the tester panel.
  std::vector<std::string> testerAuthIdentList;
};

}  // namespace wk
