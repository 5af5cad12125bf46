/*
 * Changes the account's balance and the battle's pool. Account changes go through ChangeBalance,
 * which works out the new total, queues it for the backend and applies that same total locally;
 * added volumes are sent before that by requests of their own. The battle's pool is changed
 * directly in DataManager, and listeners hear of it through OnChangeMissionResources. The static
 * helpers scale, compare and describe resources without changing either balance.
 */
#include "state/ResourceManager.h"

#include <algorithm>

#include "battle/flow/MissionManager.h"
#include "frame/AlertIconManager.h"
#include "frame/EventManager.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

void GrantVolumes(const std::vector<ItemCount>& volumes) {
  LoginManager& login = *LoginManager::instance;
  for (const auto [index, count] : volumes) {
    for (int copy = 0; copy < count; ++copy) {
      // A request carries no count, so 3 copies of a volume take three requests.
      login.SendWebRequest(login.addVolumeLink, GetInfoP1_small{login.PlayerId(), index});
    }
    // A negative count sends nothing above, and the max keeps it from lowering the local number.
    AddSaturating(DataManager::instance->volumes[index], std::max(count, 0));
  }
}

void ChangeBalance(const Resource& bundle, bool add) {
  LoginManager& login = *LoginManager::instance;
  const UpdatePlayerRes total = login.ResourcesToServerData(bundle, add);
  // Queued before it is applied: should a handler of the change fail or change the balance again, the last total to be
  // posted is still the true one.
  login.SendWebRequest(login.setResourcesLink, total);
  login.SaveServerDataToResources(total);
}

}  // namespace

void ResourceManager::AddResources(const Resource& bundle) {
  GrantVolumes(bundle.scienceBooks);
  if (AlertIconManager::instance) AlertIconManager::instance->AddNewItemAlert();
  ChangeBalance(bundle, true);
}

void ResourceManager::RemoveResources(const Resource& bundle) { ChangeBalance(bundle, false); }

void ResourceManager::AddMissionResources(const Resource& bundle, bool earned) {
  Resource gain = bundle;
  // Energy, scrolls and artifacts are taken out of the copy, so they never reach the battle's
  // pool.
  gain.add_energy = 0;
  gain.scrolls.clear();
  gain.artifacts.clear();
  DataManager::instance->resourcesForMission += gain;
  if (earned) {
    for (const ResourceType material : kMaterials)
      MissionManager::instance->missionResources[material] += bundle[material];
  }
  EventManager::OnChangeMissionResources.Raise();
  // The check comes last, so that it runs with the pool and the mission's tally already raised.
  if (earned) MissionManager::instance->CheckMissionComplete(TargetSetting::TargetType::resource_grab);
}

void ResourceManager::RemoveMissionResources(const Resource& bundle) {
  Resource& pool = DataManager::instance->resourcesForMission;
  for (const ResourceType material : kMaterials) {
    // Taking 5 from a pool of 3 leaves 0. Amounts of 0 or less are skipped, so a negative one
    // cannot add to the pool.
    if (bundle[material] > 0) pool[material] = std::max(pool[material] - bundle[material], 0.f);
  }
  EventManager::OnChangeMissionResources.Raise();
}

Resource ResourceManager::MultiplyResources(const Resource& bundle, float mult) {
  // Medals and drawings are rounded to whole numbers while materials keep their fraction: at 0.25,
  // 5 drawings become 1 and 5 gold become 1.25.
  Resource scaled{.talantMedal = RoundToInt(bundle.talantMedal * mult), .drawing = RoundToInt(bundle.drawing * mult)};
  for (const ResourceType material : kMaterials) scaled[material] = bundle[material] * mult;
  return scaled;
}

bool ResourceManager::HasResources(const Resource& price, const Resource& balance) {
  // A balance equal to the price is enough; a single entry that falls short fails the whole price.
  return price.drawing <= balance.drawing && price.talantMedal <= balance.talantMedal &&
         std::ranges::all_of(kMaterials, [&](ResourceType material) { return price[material] <= balance[material]; });
}

ResourceManager::ResourceInterfaceData ResourceManager::ResInterfaceData(ResourceType type, int index) {
  const Settings& settings = *DataManager::setting;
  if (IsMaterial(type)) {
    const ResourceData& material = settings.resourceDatas[type];
    return {material.icon, settings.itemBackResources, material.resourceName_key, "", material.quality};
  }
  if (type == ResourceType::science_book) {
    // `index` is read only for volumes, and `at` throws when it is out of range.
    const VolumeSetting& volume = *settings.volumeSettings.at(index);
    const int quality = volume.volumeQuality;
    return {settings.volumeIconsByQuality.at(quality), settings.itemBackByQuality.at(quality), volume.itemName_key,
            volume.itemDescription_key, quality};
  }
  if (type == ResourceType::scroll || type == ResourceType::artifact) return {};
  for (const GameItemData& item : settings.gameItemDatas) {
    // The first item of the type wins. A type without an item ends in the empty data below, as
    // scrolls and artifacts do.
    if (ToResourceType(item.type) != type) continue;
    return {item.icon, settings.itemBackByQuality.at(item.quality), item.itemName_key, item.itemDescription_key,
            item.quality};
  }
  return {};
}

}  // namespace wk
