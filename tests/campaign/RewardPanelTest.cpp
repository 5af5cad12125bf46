/*
 * Covers the reward panel and the chests that feed it. The first test follows one reward from
 * payment through the reveal to the closing event. The others roll chests with fixed seeds or in
 * large numbers and compare the results with the odds of the league and of research. Granted()
 * gives the cells of the latest reward, while the balance in data() shows what was really paid.
 */
#include "campaign/ChestRewardGenerator.h"
#include "engine/core/Random.h"
#include "frame/EventManager.h"
#include "state/Loot.h"
#include "state/config/ScienceSetting.h"
#include "support/RewardTest.h"

namespace wk {
namespace {

using enum Resource::ResourceType;
using RewardPanelTest = RewardTest;

TEST_F(RewardPanelTest, PaysAtOnceRevealsInOrderAndAnnouncesItsClosing) {
  const Resource before = data().resources;
  const int cap = data().maxEnergy;
  int closings = 0;
  EventManager::OnRewardReceived.Add(&menu(), [&] { ++closings; });

  // The three parts become one reward: the two single coins share a cell with 2, and the book with
  // count 0 gets no cell. Gold shows 12 but pays the full 12.9.
  GiveRewardManager::instance->GiveReward(
      {{.gold = 12.9f, .add_energy = 3, .scienceBooks = {{3, 2}, {5, 0}}}, {.coins = 1}, {.coins = 1}});
  EXPECT_EQ(Granted(),
            (std::vector<RewardData>{{coin, 0, 2}, {science_book, 3, 2}, {add_energy, 0, 3}, {gold, 0, 12}}));
  EXPECT_NEAR(data().resources.gold, before.gold + 12.9f, 0.01f);
  EXPECT_EQ(data().maxEnergy, cap + 3);

  // Payment was checked before any time passed; the prizes themselves appear only later, between
  // 0.9 and 2.2 seconds.
  game.Wait(0.9);
  EXPECT_FALSE(game.Sees("Prize"));
  game.Wait(1.3);
  EXPECT_TRUE(game.Sees("+3") && game.Sees("x12"));
  const auto& cells = GiveRewardManager::instance->itemList;
  EXPECT_LT(cells[0]->Owner().Position().x, cells[1]->Owner().Position().x);

  EXPECT_EQ(closings, 0);
  Play("tap TakeReward\nwait 0.5");
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(game.Sees("DailyReward"));
  EXPECT_EQ(data().resources.coins, before.coins + 2);

  // With the daily reward still open, its window has to follow once the panel closes. Above it
  // stayed away.
  data().dailyRewardReceived = false;
  GiveRewardManager::instance->GiveTestReward();
  Play("tap TakeReward\nuntil DailyReward 2");
}

TEST_F(RewardPanelTest, AChestShowsEachKindOnceWithAllThatItGrantsOfIt) {
  const ChestRewardSetting& royal = settings().chestSetting.at(1);
  bool repeated = false;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    Random::Seed(seed);
    const Resource before = data().resources;
    ChestRewardGenerator::instance->GetChestReward(royal);
    // Fewer cells than slots means that at least two slots drew the same kind and were merged.
    repeated |= std::ssize(Granted()) < ChestRewardGenerator::SlotCount(royal);
    for (const ResourceType type :
         {gold, wood, stone, iron, sulfur, crystal, gem, coin, talant_medal, drawing, energy_potion}) {
      const int gained = RoundToInt(data().resources.Amount(type) - before.Amount(type));
      std::vector<int> shown;
      for (const RewardData& cell : Granted()) {
        if (cell.type == type) shown.push_back(cell.count);
      }
      // A kind that grew must have exactly one cell with the whole gain; two cells or a partial
      // count would fail.
      EXPECT_EQ(shown, gained > 0 ? std::vector{gained} : std::vector<int>{}) << static_cast<int>(type);
    }
  }
  // Otherwise the seeds would show nothing.
  EXPECT_TRUE(repeated);
}

TEST_F(RewardPanelTest, ChestOddsFollowTheLeagueAndResearch) {
  struct Case {
    int minLeague;
    bool researched;
  };
  for (const auto [minLeague, researched] : {Case{0, false}, Case{3, true}}) {
    const ScienceSetting& luck = *settings().talantMedalChanceSciences.front();
    // Level 0 is the first studied level, and -1 means not studied.
    data().scienceItemDatas[luck.itemIndex].level = researched ? 0 : -1;
    const CompanyLeagueData& league = settings().companyLeagueDatas[minLeague];
    const float bonus = league.waveRewardChanceBonus;

    Random::Seed(7);
    // A chest gives one slot more than slotAmount, so 39999 makes 40000 rolls.
    const std::vector<Resource> slots = ChestRewardGenerator::Roll({.slotAmount = 39999, .minLeague = minLeague});
    ASSERT_EQ(slots.size(), 40000);
    std::map<ResourceType, float> share;
    std::map<ResourceType, std::set<int>> amounts;
    std::array<float, 4> qualities{};
    for (const Resource& slot : slots) {
      const std::vector<RewardData> cells = RewardCells(slot);
      ASSERT_EQ(cells.size(), 1);
      share[cells[0].type] += 1.f / slots.size();
      amounts[cells[0].type].insert(cells[0].count);
      if (cells[0].type == science_book) ++qualities[settings().Volume(cells[0].volumeIndex)->volumeQuality];
    }

    // With a bonus of 4, items take 0.34 of the slots and the seven materials share the other
    // 0.66, about 0.094 each. Medals of 20 make the weights add up to 75, so coins get 0.34 * 15 /
    // 75 = 0.068.
    const float items = (30 + bonus) / 100;
    const float medals = researched ? RoundToInt(20 * luck.buildScienceLevels[0].value) : 20;
    const std::map<ResourceType, float> weights = {
        {coin, 15}, {talant_medal, medals}, {drawing, 20}, {science_book, 10}, {energy_potion, 10}};
    for (const ResourceType material : kMaterials) EXPECT_NEAR(share[material], (1 - items) / 7, 0.005);
    for (const auto& [type, weight] : weights) EXPECT_NEAR(share[type], items * weight / (55 + medals), 0.005);
    for (int quality = 0; quality < 4; ++quality) {
      // Counted among the books alone. They are a small part of all slots, hence the wider
      // tolerance of 3 points.
      const float percent = 100 * qualities[quality] / (share[science_book] * slots.size());
      EXPECT_NEAR(percent, league.rewardItemQualityProbability[quality], 3);
    }
    // Both ends of the range have to turn up in the rolls. A bonus of 4 moves gold from 80-120 to
    // 108-148.
    EXPECT_EQ(*amounts[gold].begin(), 80 + 7 * bonus);
    EXPECT_EQ(*amounts[gold].rbegin(), 120 + 7 * bonus);
    EXPECT_EQ(*amounts[gem].rbegin(), 5 + bonus);
    EXPECT_EQ(amounts[drawing], (std::set{1, 2}));
    EXPECT_EQ(amounts[energy_potion], std::set{1});
  }
}

TEST_F(RewardPanelTest, AQualityWithoutVolumesGivesTheNearestThatHasOne) {
  const Settings& whole = settings();
  Settings scarce = whole;
  std::erase_if(scarce.volumeSettings, [](const VolumeSetting* volume) { return volume->volumeQuality > 1; });
  CompanyLeagueData league = whole.companyLeagueDatas.front();
  // 30 + 70 makes an item certain in every slot, so 300 rolls bring enough books.
  league.waveRewardChanceBonus = 70;
  // Only quality 3 is asked for, but the copy has none above 1. The nearest left is 1, so 0 must
  // not appear.
  league.rewardItemQualityProbability = {0, 0, 0, 100};

  DataManager::setting = &scarce;
  std::set<int> qualities;
  for (int slot = 0; slot < 300; ++slot) {
    for (const ItemCount& book : Loot(league).RollSlot().scienceBooks) {
      qualities.insert(whole.Volume(book.index)->volumeQuality);
    }
  }
  // Has to be put back before the local copy goes out of scope, or the global pointer would
  // dangle.
  DataManager::setting = &whole;
  EXPECT_EQ(qualities, std::set{1});
}

TEST_F(RewardPanelTest, AChestDescribesTheLeagueThatItCountsWith) {
  // Two slots are announced as three rewards, by the same extra slot as in the rolls above.
  const ChestRewardSetting chest{.chestTitle_key = "chest_premium", .slotAmount = 2, .minLeague = 2};
  menu().ShowChestDetailPopup(chest);
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("Slots"), "Rewards inside: 3");
  EXPECT_EQ(game.TextOf("ItemChance"), "Chance of an item: 34%");
  EXPECT_EQ(game.TextOf("Qualities"), "64% 27% 8% 1%");
}

}  // namespace
}  // namespace wk
