#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "backend/Visit.h"
#include "online/protocol/Endpoints.h"

namespace wk::backend {

// What every change answers.
inline constexpr char kChangeAnswer[] = "{}";

// The operations on an account, by path.
class Operations {
 public:
  // A request that has been read, and waits for its account.
  struct Call {
    int accountId;
    std::function<std::string(Visit&)> answer;
    // Whether it changes the account, rather than reads it. A change always answers the same.
    bool changes;
  };
  // Throws Refusal.
  using Reader = std::function<Call(std::string_view body)>;

  Operations();

  const Reader* Find(const std::string& path) const;

  template <class Answer, class Request>
  void Add(const std::string& path, Answer (*operation)(Visit&, const Request&)) {
    readers_[path] = [operation](std::string_view body) {
      const auto request = ReadOrRefuse<Request>(body, JsonMode::strict);
      return Call{AccountIdOf(request),
                  [operation, request](Visit& visit) -> std::string {
                    if constexpr (std::is_void_v<Answer>) {
                      operation(visit, request);
                      return kChangeAnswer;
                    } else {
                      return WriteJson(operation(visit, request));
                    }
                  },
                  std::is_void_v<Answer>};
    };
  }

 private:
  static int AccountIdOf(const SetPlayerLoginData& request) { return request.LoginId; }
  static int AccountIdOf(const GetInfo_big& request) { return request.loginID; }
  static int AccountIdOf(const GetInfoP2_big& request) { return request.loginID; }
  static int AccountIdOf(const auto& request) { return request.loginId; }

  std::map<std::string, Reader> readers_;
};

// Each subject has a file of its own.

// Profile.cpp
void AddProfileOperations(Operations& operations, const Endpoints& paths);
// Furnishes a blank account, begins the player's day, and says how things stand.
MainMenuData LogIn(Visit& visit);

// Mail.cpp
void AddMailOperations(Operations& operations, const Endpoints& paths);
bool HasUnreadMail(const Visit& visit);

// Balance.cpp
void AddBalanceOperations(Operations& operations, const Endpoints& paths);
void RestoreEnergy(Visit& visit);

// Progress.cpp
void AddProgressOperations(Operations& operations, const Endpoints& paths);

// Ranges.cpp
// Brings what a stored account holds into the ranges that the operations work in, and leaves out what the content
// lacks.
void KeepInRange(Visit& visit);

// Castle.cpp
void AddCastleOperations(Operations& operations, const Endpoints& paths);
void GrantStartingBuildings(Visit& visit);
void FinishDueWork(Visit& visit);
void WorkOutBuildTimeFactors(Visit& visit);

// Calendar.cpp
void AddCalendarOperations(Operations& operations, const Endpoints& paths);
void BeginQuests(Visit& visit);
void OfferDailyReward(Visit& visit);
bool HasNewDayQuests(const Visit& visit);
DailyQuestData TodaysOffers(const Settings& settings, DateTime now);

}  // namespace wk::backend
