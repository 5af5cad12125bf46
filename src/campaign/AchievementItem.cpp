/*
 * Draws one achievement row from its setting and the player's record. SetupItem derives the state
 * first, and the reward, button, colours and background follow from it. GetReward only claims: the
 * row is drawn anew when the claim's event reaches AchivementManager.
 */
#include "campaign/AchievementItem.h"

#include <fmt/format.h>

#include "campaign/Achievements.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "online/protocol/Answers.h"
#include "state/config/ScienceSetting.h"

namespace wk {
namespace {

constexpr std::array kNumerals = {"I", "II", "III", "IV", "V"};
constexpr float kIdleRewardAlpha = 0.25f;

}  // namespace

void AchievementItem::SetupItem() {
  const AchivementData& data = AchivementRecord(*setting);
  const int tiers = static_cast<int>(setting->levelDatas.size());
  const bool finished = data.curLevel >= tiers;
  state = finished ? State::finished : AchivementRewardWaits(*setting) ? State::completed : State::uncompleted;

  // Once all tiers are claimed, `curLevel` is one past the end, so the last tier stays on show:
  // with 3 tiers, index 2.
  const int levelToShow = std::min(data.curLevel, tiers - 1);
  const AchivementSetting::AchivementLevelData& tier = setting->levelDatas[levelToShow];
  reward->Show({tier.rewardType, tier.volumeSetting ? tier.volumeSetting->itemIndex : 0, tier.rewardAmount});
  reward->group->alpha = state == State::completed ? 1 : kIdleRewardAlpha;
  reward->check->SetActive(finished);
  getRewardButton->SetActive(state == State::completed);

  icon->sprite = "achievements/" + setting->id;
  const char* numeral = data.curLevel < std::ssize(kNumerals) ? kNumerals[data.curLevel] : "";
  nameText->text = Localize("Achivement", setting->nameIndex) + " " + numeral;
  descriptionText->text = Localize("Achivement", setting->descriptionIndex);

  // Counts run on across tiers, and so do the targets. With tiers of 10 and 20, one claimed and a
  // count of 15, the row reads 15/30 and the bar is half full.
  const int target = finished ? tier.levelTarget : AchivementTarget(*setting, levelToShow);
  const int count = finished ? target : data.count;
  amountText->text = fmt::format("{}/{}", count, target);
  amountText->color = textColors[static_cast<int>(state)];
  // The count may pass the target while a tier waits to be claimed, hence the clamp.
  progressBar->fillAmount = Clamp01(static_cast<float>(count) / target);
  background->sprite = backgrounds[static_cast<int>(state)];
}

void AchievementItem::GetReward() { ClaimAchivement(*setting); }

}  // namespace wk
