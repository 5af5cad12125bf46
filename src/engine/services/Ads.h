#pragma once

#include <map>
#include <string>

#include "engine/core/Service.h"
#include "engine/core/Signal.h"

namespace wk {

// Where a platform's ad service plugs in. Nothing is ready before it has been started.
class Ads : public Service<Ads> {
 public:
  enum class Kind { interstitial, rewarded };

  struct Consent {
    bool userConsent = false;
    bool userCCPAStatus = false;  // opted in to the sale of data
    // Passed on to the networks behind the service.
    std::map<std::string, std::string> extras;
  };

  struct Banner {
    enum class Position { bottom_centre, top_centre };
    enum class Size { normal, large };

    bool shown = false;
    Position position = Position::bottom_centre;
    Size size = Size::normal;
  };

  // A rewarded ad was watched to its end.
  Signal<> onRewarded;

  virtual ~Ads() = default;
  // Again whenever the consent changes.
  virtual void StartAds(const Consent& consent) = 0;
  virtual bool Ready(Kind kind) const = 0;
  virtual void Show(Kind kind) = 0;
  virtual void SetBanner(const Banner& banner) = 0;
};

}  // namespace wk
