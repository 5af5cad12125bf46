/*
 * Creates the managers, nearly all on a named child object of their own, and passes the settings
 * and the deployment to those that take them. The order of the calls is part of the behaviour, so
 * a new manager has to be placed after those it relies on when it wakes.
 */
#include "battle/flow/StartedMissionLoader.h"
#include "battle/units/EnemyManager.h"
#include "campaign/AchivementCollector.h"
#include "campaign/DayManager.h"
#include "campaign/ExperienceManager.h"
#include "castle/EnergyManager.h"
#include "castle/ScienceMultipliers.h"
#include "castle/UpgradeTimers.h"
#include "engine/core/Object.h"
#include "frame/AlertIconManager.h"
#include "frame/AssetBundleManager.h"
#include "frame/AudioManager.h"
#include "frame/LocalizationManager.h"
#include "frame/StartPanelsShowQueue.h"
#include "online/LoginManager.h"
#include "scenes/start/StartScene.h"
#include "state/DataManager.h"
#include "state/ResourceManager.h"
#include "state/TimerManager.h"
#include "state/config/ContentLoader.h"
#include "state/config/Deployment.h"
#include "state/config/Settings.h"
#include "store/AdsManager.h"
#include "store/AnalyticsManager.h"
#include "store/LocalNotificationManager.h"
#include "store/PurchaseManager.h"
#include "store/PushNotificationManager.h"
#include "store/RateApp.h"

namespace wk {

// They wake, and hear events, in this order.
void BuildManagers(Object& scene, const Deployment& deployment) {
  const Settings& settings = BakedSettings();
  // Comes first because it receives the settings, which other code reads through
  // DataManager::setting.
  scene.AddChild("DataManager").Add<DataManager>(settings, deployment);
  // The two parts of localisation share one object, with the Localizer added ahead of the
  // LocalizationManager.
  Object& localizer = scene.AddChild("Localizer");
  localizer.Add<Localizer>();
  localizer.Add<LocalizationManager>();
  scene.AddChild("AudioManager").Add<AudioManager>();
  scene.AddChild("ResourceManager").Add<ResourceManager>();
  scene.AddChild("TimerManager").Add<TimerManager>();
  scene.AddChild("EnergyManager").Add<EnergyManager>();
  scene.AddChild("UpgradeTimers").Add<UpgradeTimers>();
  scene.AddChild("ScienceMultipliers").Add<ScienceMultipliers>();
  scene.AddChild("AlertIconManager").Add<AlertIconManager>();
  scene.AddChild("AnalyticsManager").Add<AnalyticsManager>();
  scene.AddChild("AdsManager").Add<AdsManager>();
  scene.AddChild("PurchaseManager").Add<PurchaseManager>();
  scene.AddChild("LocalNotificationManager").Add<LocalNotificationManager>();
  scene.AddChild("PushNotificationManager").Add<PushNotificationManager>();
  // The link differs by deployment, so it is set here and not in the component.
  scene.AddChild("RateApp").Add<RateApp>().url_android = deployment.storePageLink;
  scene.AddChild("EnemyManager").Add<EnemyManager>();
  scene.AddChild("StartPanelsShowQueue").Add<StartPanelsShowQueue>();

  scene.AddChild("ExperienceManager").Add<ExperienceManager>();
  scene.AddChild("AchivementCollector").Add<AchivementCollector>();
  scene.AddChild("DayManager").Add<DayManager>();
  scene.AddChild("StartedMissionLoader").Add<StartedMissionLoader>();
  // The reference is kept because the list of scenes is filled in after the component has been
  // added.
  AssetBundleManager& bundles = scene.AddChild("AssetBundleManager").Add<AssetBundleManager>(deployment);
  // The tutorial mission is optional. When there is one, its scene becomes the whole list of
  // scenes in the build; otherwise the list keeps its initial value.
  if (settings.startTutorialMission) bundles.scenesInBuild = {settings.startTutorialMission->sceneName};
  // Last in the order, so every other manager already exists when login is added.
  scene.AddChild("LoginManager").Add<LoginManager>(deployment);
}

}  // namespace wk
