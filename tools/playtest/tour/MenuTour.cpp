/*
 * Leads a tourist through the main menu and the castle, window by window, for a new player and for
 * an advanced one. Each helper opens its windows by taps, has them looked at and closes them
 * again, innermost first, so that the next helper finds its button uncovered. The public tours set
 * the order: the daily reward comes first, because it opens unasked, and the castle's halls come
 * after OpenCastle. Sights that taps would hardly bring up are opened by direct calls to the
 * managers.
 */
#include "battle/flow/WaveGenerator.h"
#include "campaign/Chapter.h"
#include "castle/ScienceManager.h"
#include "castle/Upgrades.h"
#include "devtools/DeveloperActions.h"
#include "engine/storage/Preferences.h"
#include "frame/MenuManager.h"
#include "frame/SceneLoader.h"
#include "frame/SingletoneCanvasManager.h"
#include "playtest/tour/Tour.h"
#include "playtest/tour/Tourist.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// Looked up at each call, since the late tour loads the menu's scene anew.
MenuManager& Menu() { return *MenuManager::instance; }
SingletoneCanvasManager& Overlay() { return *SingletoneCanvasManager::instance; }

// The window's name in the path tells its Close button from those of other open windows. The wait
// lets the window go before the next tap.
void Close(Tourist& tourist, const std::string& window) {
  tourist.Tap({window + "/Close"});
  tourist.game.Wait(0.6);
}

// Waits for the button to appear, so it must be called only when a reward is on its way.
void TakeReward(Tourist& tourist, const std::string& sight) {
  tourist.game.Until("TakeReward");
  tourist.Look(sight, 4);
  tourist.Tap({"TakeReward"});
}

// Nothing is tapped to open this window; it comes up by itself, and its reward has to be taken
// before it is closed.
void TourDailyReward(Tourist& tourist) {
  tourist.game.Until("TakeDaily");
  tourist.Look("daily-reward");
  tourist.Tap({"TakeDaily"});
  TakeReward(tourist, "reward");
  tourist.Look("daily-reward-taken");
  Close(tourist, "DailyReward");
}

void TourBooks(Tourist& tourist) {
  tourist.Visit("profile", {"ProfileButton"});
  tourist.Visit("nickname", {"Rename"});
  // The first name closes the nickname window, which would otherwise lie over the avatar.
  tourist.Visit("avatars", {"Modal Nickname Change/Close", "ProfilePersonal/Avatar"});
  tourist.Visit("leagues", {"Ok", "CampaignTitle"});
  tourist.Browse("Leagues");
  Close(tourist, "Scroll");
  Close(tourist, "Book");

  tourist.Visit("achievements", {"AchievementsButton"});
  tourist.Browse("Groups");
  Close(tourist, "Book");
}

// Tabs are visited before a quest is opened, since the quest's scroll is then on top and has to be
// closed before the book.
void TourQuests(Tourist& tourist) {
  tourist.Visit("quests", {"QuestsButton"});
  tourist.Visit("quests-week", {"WeekTab"});
  tourist.Visit("quests-month", {"MonthTab"});
  tourist.Visit("quest", {"Quest1/Start"});
  Close(tourist, "Scroll");
  Close(tourist, "Book");
}

void TourAccount(Tourist& tourist) {
  tourist.Visit("mail", {"MailButton"});
  tourist.Visit("news", {"NewsTab"});
  Close(tourist, "Mail");
  tourist.Visit("rating", {"RatingButton"});
  tourist.Visit("rival", {"Rival"});
  Close(tourist, "Scroll");
  Close(tourist, "Rating");
  tourist.Visit("gallery", {"GalleryButton"});
  Close(tourist, "StoryManager");
}

void TourSettings(Tourist& tourist) {
  tourist.Visit("settings", {"SettingsButton"});
  tourist.Visit("settings-support", {"SupportTab"});
  tourist.Visit("settings-account", {"AccountTab"});
  // The login is answered in its own time, so the tour waits for LoggedIn before it looks.
  tourist.Tap({"LogIn"});
  tourist.game.Until("LoggedIn");
  tourist.Look("logged-in-again");
  tourist.Visit("delete-account", {"DeleteAccount"});
  // Declines the deletion, as the rest of the tour needs the account.
  tourist.Tap({"Keep"});
  Close(tourist, "Settings");
}

// Both purchases are cancelled at the confirmation, so the tour leaves the player's purse as it
// was. The first Cancel is part of the next visit.
void TourShop(Tourist& tourist) {
  tourist.Visit("shop-chests", {"ShopButton"});
  tourist.Visit("chest-odds", {"PremiumChest/Odds"});
  Close(tourist, "Modal Chest Details");
  tourist.Visit("shop-coins", {"CoinsTab"});
  tourist.Visit("purchase", {"Coins/Pack1/Buy"});
  tourist.Visit("shop-offer", {"Cancel", "OfferTab"});
  tourist.Visit("shop-materials", {"MaterialsTab"});
  tourist.Visit("shop-drawings", {"DrawingsTab"});
  tourist.Visit("shop-medals", {"MedalsTab"});
  tourist.Visit("buy", {"Medals/Pack4/Buy"});
  tourist.Tap({"Cancel"});
  // This tab is not always there, and its absence is no error.
  if (tourist.game.Sees("ExchangeTab")) tourist.Visit("exchange", {"ExchangeTab"});
  Close(tourist, "Shop");
}

void TourChapter(Tourist& tourist) {
  tourist.Tap({"Fight"});
  tourist.Look("chapter", 2);
  tourist.Visit("difficulties", {"Difficulty"});
  tourist.Visit("enemy", {"Easy", "EnemyIcon"});
  tourist.Tap({"MissionName"});
  // Goes through the levels of the chapter the player has reached; `at` throws if the menu holds
  // no such chapter.
  tourist.Browse(*Menu().chapters.at(DataManager::instance->curChapter)->levels);
  tourist.Tap({"BackButton"});
  tourist.game.Wait(1.5);
}

void OpenCastle(Tourist& tourist) {
  tourist.Visit("castle", {"CastleButton"});
  // An advertisement may come up over the castle. It gets its own picture, and then the castle is
  // visited again under the same name.
  if (!tourist.game.Sees("AdCard")) return;
  tourist.Look("ad", 0);
  tourist.Visit("castle", {"CloseAd"});
}

void TourHalls(Tourist& tourist) {
  tourist.Visit("city-hall", {"CityHallButton"});
  tourist.Browse("CityHall/Tree");
  Close(tourist, "CityHall");

  tourist.Visit("arsenal", {"ArsenalButton"});
  // The first tower shows without a tap, so five towers take four taps on Next and five glances.
  for (std::size_t tower = 0; tower < DataManager::setting->towerSettings.size(); ++tower) {
    if (tower > 0) tourist.Tap({"Arsenal/Next"});
    tourist.game.Wait(0.4);
    tourist.Glance("arsenal");
  }
  // The same number of steps back, to have the first tower open for the visit to its skills.
  for (std::size_t tower = 1; tower < DataManager::setting->towerSettings.size(); ++tower) tourist.Tap({"Previous"});
  tourist.Visit("arsenal-tower", {"More", "Skill1"});
  tourist.Tap({"Deselect"});
  Close(tourist, "Arsenal");

  tourist.Visit("bestiary", {"BestiaryButton"});
  tourist.Browse("Cards");
  tourist.Look("bestiary-end");
  Close(tourist, "Bestiary");

  tourist.Visit("storage", {"StorageButton"});
  tourist.Visit("storage-volumes", {"Tabs/volumes"});
  Close(tourist, "Storage");
}

void TourAcademy(Tourist& tourist) {
  tourist.Visit("academy", {"AcademyButton"});
  tourist.Browse("Academy/Scroll");
  tourist.Visit("academy-magic", {"Tabs/magic", "spell-damage"});
  tourist.Visit("academy-no-volumes", {"ToVolumes"});
  ScienceManager& academy = *Menu().Owner().GetInChildren<ScienceManager>();
  // Put in by a direct call, so that there is a volume to remove. It has to come after the picture
  // without volumes.
  academy.TrySetVolumeInSlot(1);
  tourist.Look("academy-volumes");
  tourist.Visit("remove-volume", {"Remove"});
  // The volume stays in its slot; only the question was wanted.
  tourist.Tap({"Keep"});
  tourist.game.Wait(0.5);
  academy.ShowNoVolumeSlotsAlert(2);
  tourist.Look("no-volume-slots");
  tourist.Tap({"Ok"});
  Close(tourist, "Academy");
}

void TourMageGuild(Tourist& tourist) {
  tourist.Visit("mage-guild", {"MagicButton"});
  tourist.Browse("Magic/Room");
  // Moves a spell twice over before the picture of one is taken, each time through whichever
  // button is called Spell0 by then.
  for (int spell = 0; spell < 2; ++spell) tourist.Tap({"Spell0", "Move"});
  tourist.Visit("mage-guild-spell", {"Spell0"});
  Close(tourist, "Magic");
}

// Windows that a rare turn of play brings up.
void TourRarities(Tourist& tourist) {
  for (const std::string modal : {"Modal No Academy", "Modal Start Resources"}) {
    Menu().OpenModal(modal);
    tourist.Look(modal == "Modal No Academy" ? "no-academy" : "start-resources");
    Menu().CloseModal();
    tourist.game.Wait(0.5);
  }
  // Each panel is closed before the next is opened, with a wait in between, so that no two of them
  // share a picture.
  const auto look = [&tourist](const char* sight) {
    tourist.Look(sight);
    Overlay().ClosePanel();
    tourist.game.Wait(0.5);
  };
  Overlay().ShowBuildingAlert(*DataManager::setting->towerSettings.back());
  look("build-alert");
  for (const int potions : {0, 2}) {
    // Set straight in the player's data: with 0 potions the window is pictured as no-energy, with
    // 2 as energy-potion. The count stays at 2 afterwards.
    DataManager::instance->resources.energyPotion = potions;
    Overlay().ShowNoEnergy(*DataManager::setting->missions.front(), 0);
    look(potions > 0 ? "energy-potion" : "no-energy");
  }
  for (const auto& [window, sight] : {std::pair{"Energy Restored", "energy-restored"},
                                      {"ResumeMissionModal", "resume"},
                                      {"Modal Rate App", "rate"}}) {
    Overlay().OpenPanel(window);
    look(sight);
  }
}

}  // namespace

// With a new account the academy and the mage guild answer with an information window, so they are
// visited here without their own tours. The rarities come last, because they change the player's
// potions.
void TourNewMenu(Tourist& tourist) {
  TourDailyReward(tourist);
  tourist.Look("map");
  tourist.Visit("energy", {"Energy"});
  tourist.Visit("war", {"WarButton"});
  tourist.Tap({"Ok"});
  TourBooks(tourist);
  TourAccount(tourist);
  TourSettings(tourist);
  TourShop(tourist);
  TourChapter(tourist);

  OpenCastle(tourist);
  TourHalls(tourist);
  tourist.Visit("academy", {"AcademyButton"});
  tourist.Visit("mage-guild", {"Modal Academy Info/Close", "MagicButton"});
  Close(tourist, "Mage Guild Info");
  TourRarities(tourist);
}

void TourLateMenu(Tourist& tourist) {
  tourist.game.LogIn();
  const Catalog& catalog = DataManager::setting->catalog;
  // Upgrades and enemy entries are set up before the scene is loaded, so that the menu starts out
  // with them.
  StartUpgrade(catalog.At<BuildScienceSetting>("market"));
  StartUpgrade(catalog.At<ScienceSetting>("tower-damage"));
  for (const EnemySetting* enemy : DataManager::setting->enemySettings) {
    Preferences::Get().SetInt(WaveGenerator::MetKey(*enemy), 0);
  }
  tourist.game.LoadScene(SceneLoader::kMainMenu);
  TourDailyReward(tourist);
  DeveloperAction::Run("TestBallista");
  // The action's notice may take a while to appear. It is dismissed before the map is looked at,
  // or it would be in the picture.
  tourist.game.Until("Notification");
  tourist.Look("notice");
  tourist.Tap({"Dismiss"});
  tourist.Look("map");
  TourBooks(tourist);
  TourQuests(tourist);
  TourAccount(tourist);
  TourShop(tourist);
  TourChapter(tourist);

  OpenCastle(tourist);
  TourHalls(tourist);
  // Opened by a call instead of a tap. The building is shown in the city hall's window, which is
  // why that is what gets closed.
  Menu().ShowBuilding(catalog.At<BuildScienceSetting>("smithy").itemName);
  tourist.Look("smithy");
  Close(tourist, "CityHall");
  TourAcademy(tourist);
  TourMageGuild(tourist);
}

}  // namespace wk
