/*
 * Asks AdsManager for ads and judges the answer by what the player would see or get: the ad card
 * on the screen, a scene being loaded as the reward, or the consent found after a restart.
 */
#include "frame/SceneLoader.h"
#include "state/DataManager.h"
#include "store/AdsManager.h"
#include "store/TipCardAds.h"
#include "support/GameTest.h"

namespace wk {
namespace {

class AdsTest : public GameTest {
 protected:
  static AdsManager& ads() { return *AdsManager::instance; }

  // Whether an ad came up; it is closed again.
  bool AdShown() {
    // Gives a requested card time to come up. Closing it leaves the screen clear for the next
    // request.
    game.Wait(0.3);
    if (!game.Sees("AdCard")) return false;
    game.Tap("CloseAd");
    return true;
  }
};

TEST_F(AdsTest, InterstitialsWaitForTheConsentTheirCountAndTheirCooldown) {
  game.UntilReady();
  for (int win = 0; win < 3; ++win) ads().ShowInterstitialWithCounter("wins", 3);
  ads().ShowInterstitialWithCheckTimer("castle", 120);
  EXPECT_FALSE(AdShown()) << "a new player has not answered yet";

  LogIn();
  // With a count of 3 the first call shows an ad and so does the third one after it.
  for (const bool expected : {true, false, false, true}) {
    ads().ShowInterstitialWithCounter("wins", 3);
    EXPECT_EQ(AdShown(), expected);
  }
  // The refusal after 110 s does not restart the cooldown, so 10 s more complete the 120. The
  // first request succeeds at once, so the one made without consent started no cooldown.
  for (const auto& [away, expected] : {std::pair{0, true}, {110, false}, {10, true}}) {
    game.Skip(away);
    ads().ShowInterstitialWithCheckTimer("castle", 120);
    EXPECT_EQ(AdShown(), expected) << away;
  }
}

TEST_F(AdsTest, OnlyAnAdWatchedToItsEndIsRewarded) {
  LogIn();
  game.LoadScene(SceneLoader::kMainMenu);
  for (const bool patient : {false, true}) {
    ads().ShowRewarded(AdsManager::RewardType::no_energy_mission_restart);
    // Either a moment past the full length or a second short of it.
    game.Wait(TipCardAds::kRewardedSeconds + (patient ? 0.1 : -1));
    game.Tap("CloseAd");
    // The reward restarts a mission, so a busy loader shows that it was given.
    EXPECT_EQ(SceneLoader::instance->Busy(), patient);
  }
}

TEST_F(AdsTest, AWithdrawnConsentOutlastsTheNextLogin) {
  LogIn();
  // Refusal goes first; the second round shows that consent can be given again and is kept too.
  for (const bool agree : {false, true}) {
    ads().SetAdsPermissions(agree);
    game.Restart();
    LogIn();
    EXPECT_EQ(DataManager::instance->adsPermission, agree);
  }
}

}  // namespace
}  // namespace wk
