/*
 * Numbers the tutorial packs from 0 by their position, so inserting, removing or reordering
 * entries shifts the saved numbers; new ones belong at the end.
 */
#pragma once

namespace wk {

// The numbers are saved with the account.
enum class TutorialPackType {
  build_stratogun,
  up_archer,
  build_colossus,
  intro,
  start_mission_1,
  win_mission_1,
  build_smithy,
  learn_tower_damage,
  set_tower_specialization,
  exit_to_menu,
  start_next_mission,
  build_on_mine,
  volumes,
  market,
  spells,
  ads_chest,
  rain,
  nomad_camp,
  belltower,
  black_outpost,
  old_bridge,
  cradleland_of_zeyney,
  memory_lake,
  council_circle,
  cave,
  ice_outpost,
  first_tree,
  silent_chapel,
  crater_of_estil,
  burning_totem,
  camp_of_yavor,
  reward_gallery,
  random_spawner,
  moving_spawner,
  tower_destruction
};
// Holds only while tower_destruction is last: 34 + 1 = 35.
inline constexpr int kTutorialPackCount = static_cast<int>(TutorialPackType::tower_destruction) + 1;

}  // namespace wk
