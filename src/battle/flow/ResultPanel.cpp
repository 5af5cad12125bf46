/*
 * Shows the outcome of a battle: the time, the waves, the score, the materials and the two buttons
 * that lead on. ShowPanel sets the buttons and fixed texts at once, then starts Reveal, which
 * uncovers the parts step by step, counts the numbers up and asks for ads. On a win the second
 * button asks MissionManager for the extra reward, and ShowAddRewardMultiple then counts up the
 * difference. The amounts are read from the pool in DataManager and not kept here.
 */
#include "battle/flow/ResultPanel.h"

#include <fmt/format.h>

#include "battle/flow/AddCounter.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/MissionManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/CustomUtilies.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "store/AdsManager.h"
#include "store/RateApp.h"

namespace wk {
namespace {

constexpr int kWinsPerInterstitial = 3;

}  // namespace

void ResultPanel::ShowPanel(PanelType type) {
  // Reveal waits kItemInterval for each item before it shows anything, so results other than a win
  // drop that wait and keep just kRevealDelay.
  if (type != PanelType::win) itemCount = 0;
  SetButtons(type);
  SetupPanel(type);
  StartRoutine(Reveal(type));
}

void ResultPanel::SetButtons(PanelType type) {
  if (type == PanelType::exit) return;
  const bool won = type == PanelType::win;
  GameManager* game = GameManager::instance.Get();

  // After the last mission is won there is nothing to go on to, so the button is hidden. After a
  // loss it shows in any case, as the way to restart.
  button1->Owner().SetActive(!won || !IsLastMission());
  aboutNextButton->SetActive(won && !IsLastMission());
  button1_text->text = Localize("GameplayUI", won ? "33" : "34");
  // Removed before the add, so that a win does not restart the scene as well and a loss does not
  // restart it twice.
  button1->onClick.Remove(game, &GameManager::RestartScene);
  button1->onClick.Add(game, won ? &GameManager::LoadNextMission : &GameManager::RestartScene);

  button2->Owner().SetActive(true);
  button2_text->text = won ? Localize("GameplayUI", "40") : Localize("ScrollPanel", "15");
  // The bonus adds half of the pool; only where the pool is paid does that make it half as much again.
  x2_TextObj->SetActive(won && GameManager::PaysSpoils(CurrentMission()));
  if (won) {
    button2->onClick.Add(this, &ResultPanel::ShowMultipleAds);
  } else {
    button2->onClick.Add(game, &GameManager::RestartMissionForAds);
  }
}

void ResultPanel::SetupPanel(PanelType type) {
  const MissionManager& mission = *MissionManager::instance;
  timeText->text = CustomUtilies::ClockText(mission.curSeconds);
  waveText->text = std::to_string(mission.wave);
  const bool isRestart = type != PanelType::win;
  // The test keeps MissionEnergyPrice from looking up a next mission when there is none: a win on
  // the last mission shows an empty price. Leaving by exit is priced as a replay.
  energyPriceText->text = isRestart || !IsLastMission() ? fmt::format("-{}", MissionEnergyPrice(isRestart)) : "";
}

Resource ResultPanel::Spoils() {
  return GameManager::PaysSpoils(CurrentMission()) ? DataManager::instance->resourcesForMission : Resource{};
}

bool ResultPanel::IsLastMission() { return !NextMission(CurrentMission()); }

int ResultPanel::MissionEnergyPrice(bool isRestart) {
  // When isRestart is false there must be a next mission, because the result of NextMission is
  // dereferenced untested.
  return isRestart ? GameManager::EnergyForReplay() : GameManager::EnergyForNext(*NextMission(CurrentMission()));
}

void ResultPanel::SetupLoseReason() {
  const bool timeOver = MissionManager::instance->loseReason == MissionManager::LoseReason::time_over;
  loseReasonText->text = Localize("GameplayUI", timeOver ? "49" : "48");
}

Routine ResultPanel::Reveal(PanelType type) {
  co_await RealSeconds(itemCount * kItemInterval + kRevealDelay);
  Owner().Child(0).SetActive(true);
  if (type == PanelType::lose) {
    SetupLoseReason();
    loseReasonCont->SetActive(true);
    co_await RealSeconds(0.2f);
  }

  scoreCont->SetActive(true);
  // Points are shown for a win; any other result counts to 0.
  score->StartAddScore(type == PanelType::win ? RoundToInt(GameManager::instance->curMissionPoints) : 0, true);
  resCont->SetActive(true);
  const Resource spoils = Spoils();
  for (const ResourceType material : kMaterials) counters[material]->StartAddScore(RoundToInt(spoils[material]), true);
  co_await RealSeconds(0.5f);

  const AdsManager& ads = *AdsManager::instance;
  // Asked first, since no ad is ready while another is showing.
  if (!ads.RewardedIsLoaded()) DisableAdButton();
  // Leaving by exit asks for no interstitial. A loss asks each time, while a win goes through a
  // counter with kWinsPerInterstitial.
  if (type == PanelType::lose) ads.ShowInterstitial();
  if (type == PanelType::win) ads.ShowInterstitialWithCounter("interstitital_win_counter", kWinsPerInterstitial);
  buttonCont->SetActive(true);
  co_await RealSeconds(0.2f);
  cornersCont->SetActive(true);
  co_await RealSeconds(0.2f);
  RateApp::instance->ShowRateApp();
}

void ResultPanel::ShowMultipleAds() { MissionManager::instance->MultipleMissionResourceReward(); }

void ResultPanel::ShowAddRewardMultiple(float rewardMultiplier) {
  for (const ResourceType material : kMaterials) {
    // By now the pool must already hold the bonus, and the division takes it out again: with a
    // multiplier of 0.5, a pool of 150 gives 150 / 1.5 = 100 as the amount before.
    const float before = DataManager::instance->resourcesForMission[material] / (1 + rewardMultiplier);
    counters[material]->StartAddScore(FloatToIntWithMult(before, rewardMultiplier), false);
  }
  // The reward has been given, so the button is closed to a second use.
  DisableAdButton();
}

void ResultPanel::DisableAdButton() {
  // The animator goes off first, since a running one could write over the alpha set below. The
  // group's object must have an Animator.
  adRewardMultipleButtonGroup->Owner().Require<Animator>().SetEnabled(false);
  adRewardMultipleButtonGroup->alpha = 0.2f;
  adRewardMultipleButton->interactable = false;
}

}  // namespace wk
