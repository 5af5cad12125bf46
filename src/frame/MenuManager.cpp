/*
 * Wires the main menu to the game's events and keeps its header, music and two views up to date.
 * OnEnable subscribes, and StartCheck then fills the menu from the account's data, whether Start
 * or the login event comes with the account ready. What a finished scene load brings up, such as
 * the daily reward, goes through ShowMenuPanelsOnLoadedScene. The state shown is read from
 * DataManager at each update, so a handler can run again without harm to it.
 */
#include "frame/MenuManager.h"

#include <fmt/format.h>

#include "battle/flow/StartedMissionLoader.h"
#include "campaign/ExperienceManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/CustomUtilies.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "frame/SceneLoader.h"
#include "frame/ScreenFitting.h"
#include "frame/StartPanelsShowQueue.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/TimerManager.h"
#include "state/config/Settings.h"
#include "store/AdsManager.h"
#include "store/LocalNotificationManager.h"
#include "tutorial/TutorialManager.h"

namespace wk {
namespace {

constexpr int kEnergyTooltipSeconds = 5;
constexpr int kCastleAdSeconds = 120;
constexpr int kDailyQuestMissions = 3;

bool IntroCompleted() { return TutorialManager::IsCompleted(TutorialPackType::intro); }

}  // namespace

bool MenuManager::IsTabletScreen() { return ScreenAdaptation::IsTabletScreen(); }

void MenuManager::OnEnable() {
  Listen(EventManager::OnLoggedIn, &MenuManager::StartCheck);
  Listen(EventManager::OnSceneLoaded, &MenuManager::ShowMenuPanelsOnLoadedScene);
  Listen(EventManager::OnChangeEnergy, &MenuManager::UpdateEnergyText);
  Listen(EventManager::OnRestoreEnergy, &MenuManager::PlayRestoreEnergyEffect);
  // This can listen from the start, because FillMissionCard returns at once until a flag has been
  // shown.
  Listen(LocalizationManager::OnLocalizationChanged, &MenuManager::FillMissionCard);
  // A window writes its texts as it opens.
  Listen(LocalizationManager::OnLocalizationChanged, [this] {
    // Hiding and showing a visible window makes it write its texts again. Hidden ones are skipped,
    // as they will do so when they next open, and no open sound is asked for.
    for (const WindowList* windows : {&NormalPanels, &BookPanels, &ScrollPanels, &ModalPanels}) {
      for (const Handle<Object>& window : *windows) {
        if (!window->ActiveInHierarchy()) continue;
        window->SetActive(false);
        ShowWindow(*window);
      }
    }
  });
  Listen(EventManager::OnProfileUpdate, &MenuManager::UpdatePlayerProfile);
}

void MenuManager::Start() {
  // The scale is shared by the whole game, so a battle left while paused or slowed must not carry
  // its pace into the menu.
  Time::scale = 1;
  StartCheck();
}

void MenuManager::StartCheck() {
  LoginManager& login = *LoginManager::instance;
  // Start may run before the login is through. The call then does nothing, and OnLoggedIn brings
  // the next one.
  if (!login.loggedIn) return;
  UpdateChaptersAndLevels();
  ExperienceManager::instance->CheckTitle();
  login.SetWarLeague();
  CheckAllQuestsComplete();
  UpdatePlayerProfile();
  PlayMenuMusic();
}

void MenuManager::ShowMenuPanelsOnLoadedScene() {
  ShowDailyRewardPanel();
  LocalNotificationManager::instance->CheckFinishedOfflineBuild();
  StartedMissionLoader::instance->CheckStartedMission();
}

void MenuManager::ShowDailyRewardPanel() {
  if (DataManager::instance->dailyRewardReceived || !LoginManager::instance->loggedIn) return;
  // OnSceneLoaded is raised for other scenes as well, so being in the main menu has to be checked
  // here.
  if (!SceneLoader::InMainMenu() || !IntroCompleted() || TutorialManager::StoryIsShowing()) return;
  StartPanelsShowQueue::instance->ShowPanel("DailyReward", StartPanelsShowQueue::PanelType::normal);
}

void MenuManager::UpdateEnergyText() {
  energyText->text = fmt::format("{}/{}", DataManager::instance->curEnergy, DataManager::instance->maxEnergy);
}

void MenuManager::PlayRestoreEnergyEffect() { energyAnimator->SetTrigger("play"); }

void MenuManager::ShowEnergyTooltip() {
  // A press while the tooltip is up neither restarts nor prolongs it, so one routine at a time
  // owns its closing.
  if (energyTooltip->ActiveInHierarchy()) return;
  energyTooltip->SetActive(true);
  StartRoutine(EnergyTooltipCor());
}

Routine MenuManager::EnergyTooltipCor() {
  // Five passes of one real second each: the countdown is rewritten once a second, and the tooltip
  // goes after about five seconds, whatever the game's time scale.
  for (int shown = 0; shown < kEnergyTooltipSeconds; ++shown) {
    // At the cap the countdown runs on, but brings nothing.
    const DataManager& data = *DataManager::instance;
    // Energy may exceed the cap, so 12 of 10 counts as full just as 10 of 10 does.
    const bool full = data.curEnergy >= data.maxEnergy;
    energyTooltipNote->text = Localize("MainMenuInterface", full ? "energy_full" : "next_energy");
    energyTooltipCountdown->SetActive(!full);
    energyTooltipText->text = CustomUtilies::ClockText(TimerManager::instance->timeToRestoreEnergy);
    co_await RealSeconds(1);
  }
  energyTooltip->SetActive(false);
}

void MenuManager::UpdatePlayerProfile() {
  const AllPlayerData& player = DataManager::instance->allPlayerData;
  playerNickname->text = player.nickName;
  // Both IDs must exist in the settings, since at() has no default picture to fall back on.
  playerAvatar->sprite = DataManager::setting->avatar.at(player.avatarID);
  playerFrame->sprite = DataManager::setting->avatarFrame.at(player.frameID);
}

void MenuManager::CheckAllQuestsComplete() {
  // With three missions a day, a value of 2 keeps the unfinished icon, and 3 or more shows the
  // finished one.
  const bool completed = DataManager::instance->dailyQuestsData.maxCompletedQuest >= kDailyQuestMissions;
  dailyQuestIcon->sprite = completed ? dailyQuest_completed : dailyQuest_notCompleted;
}

// Until then the opening story plays its own.
void MenuManager::PlayMenuMusic() {
  if (IntroCompleted()) AudioManager::instance->SwitchMusic(AudioManager::menuMusic);
}

void MenuManager::ShowCastle(bool show) {
  for (const Handle<Object>& object : menuObjects) object->SetActive(!show);
  // This loop runs second, so an object in both lists follows the castle's setting.
  for (const Handle<Object>& object : castleObjects) object->SetActive(show);
  AudioManager& audio = *AudioManager::instance;
  audio.SwitchMusic(show ? AudioManager::castleMusic : AudioManager::menuMusic);
  audio.PlayEffectSound(show ? AudioManager::openFullscreen : AudioManager::closeFullscreen);
  // Going back to the map refreshes the chapters and ends here, so the ad below belongs to
  // entering the castle.
  if (!show) return UpdateChapters();
  if (TutorialManager::instance->IsRunning()) return;
  AdsManager::instance->ShowInterstitialWithCheckTimer("interstitital_castle_open_timer", kCastleAdSeconds);
}

}  // namespace wk
