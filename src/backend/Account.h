#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "online/protocol/Answers.h"
#include "online/protocol/Requests.h"

namespace wk::backend {

// A moment, as the protocol's ticks. 0 is never.
using Moment = std::int64_t;

// The levels of the buildings, or of the sciences, by their identifier on the wire.
struct Upgrades {
  struct Work {
    int level = 0;
    Moment ends = 0;
  };
  std::map<int, int> levels;
  std::map<int, Work> running;
};
WK_RECORD(Upgrades::Work, level, ends)
WK_RECORD(Upgrades, levels, running)

struct QuestProgress {
  int period = 0;
  int won = 0;
  bool rewardTaken = false;
};
WK_RECORD(QuestProgress, period, won, rewardTaken)

struct DailyReward {
  int offeredOn = 0;  // the day of the calendar
  int card = 0;
  bool taken = false;
};
WK_RECORD(DailyReward, offeredOn, card, taken)

// What is kept of an erased account, for a while: only what it takes to answer again the request that erased it.
struct Remains {
  // A digest of that request's cookie, number, path and body. Nothing is kept when it is empty.
  std::string receipt;
  Moment erased = 0;
};

// Everything that the backend keeps for one player. It is stored as JSON, so a field may be added but not renamed.
struct Account {
  Moment created = 0;
  // Digests of the cookies of the latest logins.
  std::vector<std::string> sessions;

  std::string name;
  std::string settings;
  int avatar = 0;
  int frame = 0;
  bool adsAllowed = false;
  bool rated = false;
  std::map<int, bool> mailRead;

  std::array<int, balance::places> resources{};
  int energy = 0;
  int energyCap = 0;
  Moment lastEnergyTick = 0;

  int campaignLevel = 0;
  int chapter = 0;
  std::map<int, int> difficultiesCleared;
  std::map<int, int> tutorialPacks;
  int companyPoints = 0;
  int warPoints = 0;
  int galleryPoints = 0;
  int galleryRewardsTaken = 0;
  std::map<int, AchivementData> achievements;

  Upgrades buildings;
  Upgrades sciences;
  std::map<int, int> volumes;
  std::string volumeSlots;
  // By building. Like the client's, they are worked out at login and hold until the next one.
  std::map<int, float> buildTimeFactors;

  std::array<QuestProgress, 3> quests;  // day, week, month
  DailyReward dailyReward;
  Moment adChestOpened = 0;
  Moment adMissionStarted = 0;

  // The numbers of the latest changes applied, each with a digest of its request, oldest first, so that an attempt
  // whose answer was lost is not applied again when it is repeated, and a number is not taken for another change.
  std::vector<std::string> recentRequests;

  // Not stored with the account: one that has this set is erased, and only these remains of it are kept.
  std::optional<Remains> erasure;
};
WK_RECORD(Account, created, sessions, name, settings, avatar, frame, adsAllowed, rated, mailRead, resources, energy,
          energyCap, lastEnergyTick, campaignLevel, chapter, difficultiesCleared, tutorialPacks, companyPoints,
          warPoints, galleryPoints, galleryRewardsTaken, achievements, buildings, sciences, volumes, volumeSlots,
          buildTimeFactors, quests, dailyReward, adChestOpened, adMissionStarted, recentRequests)

}  // namespace wk::backend
