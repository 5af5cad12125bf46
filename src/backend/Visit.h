#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "backend/Account.h"
#include "backend/HttpStatus.h"
#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "online/protocol/DateTime.h"

namespace wk {
struct Settings;
}

namespace wk::backend {

// What an operation works with: the caller's account, at one moment, under the game's configuration.
struct Visit {
  int id;
  Account& account;
  DateTime now;
  const Settings& settings;
  bool testerBuild;
};

// A request that is turned down. Nothing that it changed is kept.
struct Refusal : std::runtime_error {
  Refusal(int httpStatus, const std::string& why) : std::runtime_error(why), status(httpStatus) {}
  int status;
};

inline constexpr int kNoLimit = std::numeric_limits<int>::max();

template <class T>
T ReadOrRefuse(std::string_view json, JsonMode mode = JsonMode::lenient) {
  try {
    return ReadJson<T>(json, mode);
  } catch (const RecordError& error) {
    throw Refusal(kBadRequest, error.what());
  }
}

// These return their value, and refuse the request when it is out of bounds.
int InRange(std::string_view field, int value, int least, int most = kNoLimit);
const std::string& OfLength(std::string_view field, const std::string& text, int least, int most);

// How many whole periods of this length have passed. They are the same for every player; days turn at midnight UTC.
int PeriodNumber(DateTime now, std::chrono::hours length);
DateTime PeriodStart(int number, std::chrono::hours length);

}  // namespace wk::backend
