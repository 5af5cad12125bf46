/*
 * Follows experience into the league points and the gallery points, which grow by different rules.
 * The flag passed to AddExperience decides whether the league gets a share, and a new league takes
 * effect in CheckTitle.
 */
#include "campaign/ExperienceManager.h"

#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "support/GameTest.h"

namespace wk {
namespace {

using ExperienceManagerTest = GameTest;

TEST_F(ExperienceManagerTest, CampaignPointsEarnALeagueWhichThenMultipliesThem) {
  LogIn();
  const DataManager& data = *DataManager::instance;
  const CompanyLeagueData& second = DataManager::setting->companyLeagueDatas.at(1);
  ExperienceManager& experience = *ExperienceManager::instance;
  // Exactly the threshold is enough, though the league stays at 0 until the title is checked.
  experience.AddExperience(second.pointsToGet, true);
  EXPECT_EQ(data.curCompanyLeagueIndex, 0);
  experience.CheckTitle();
  EXPECT_EQ(data.curCompanyLeagueIndex, 1);

  experience.AddExperience(1000, true);
  experience.AddExperience(12.5f, false);
  // The first sum came before the league and counts plainly; the next 1000 are multiplied, and the
  // 12.5 is left out. The gallery takes both unmultiplied, and 1012.5 ends as 1012.
  EXPECT_EQ(data.companyPoints, second.pointsToGet + RoundToInt(1000 * second.experienceMultiplier));
  EXPECT_EQ(data.rewardGalleryPoints, second.pointsToGet + 1012);
}

}  // namespace
}  // namespace wk
