#pragma once

#include <string>

#include "state/config/Resource.h"

// The bot's dealings in the main menu. It buys nothing for coins or money, and watches no ads.
namespace wk {

// The day's card, achievements, the gallery and the chests of quests.
void ClaimRewards();
// Buys the materials that the price lacks, if the gold covers them as well as the price.
void ExchangeFor(const Resource& price);
std::string BalanceText();

}  // namespace wk
