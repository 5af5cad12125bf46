// Lines of "operation body", posted by a new account whose number stands for each '@'. The backend may refuse any of
// them, but never fail.

#include <filesystem>

#include "Fuzz.h"
#include "backend/Api.h"
#include "state/config/ContentLoader.h"

namespace wk {
namespace {

std::chrono::system_clock::time_point now;

// One for the whole run, since opening a database takes longer than many requests.
backend::Api& TheBackend() {
  static backend::Api api = [] {
    const std::filesystem::path database = std::filesystem::temp_directory_path() / "fuzzed-accounts.db";
    std::filesystem::remove(database);
    return backend::Api(BakedSettings(), {.database = database, .clock = [] { return now; }});
  }();
  return api;
}

backend::Api::Reply LogIn() { return TheBackend().Answer("/api/login", WriteJson(GetLoginData{"fuzzer"}), ""); }

int IdOf(const backend::Api::Reply& login) { return ReadJson<MainMenuData>(login.body).loginId; }

}  // namespace

void Fuzz(std::string_view input) {
  now = std::chrono::system_clock::time_point(std::chrono::years(60));
  const backend::Api::Reply login = LogIn();
  const std::string id = std::to_string(IdOf(login));
  while (!input.empty()) {
    const std::string path = "/api/" + Take(input, ' ');
    std::string body = Take(input, '\n');
    for (std::size_t mark; (mark = body.find('@')) != body.npos;) body.replace(mark, 1, id);
    Require(TheBackend().Answer(path, body, login.session).status < 500, "the request is answered or refused");
    now += std::chrono::hours(7);
  }

  const backend::Api::Reply again = LogIn();
  Require(again.status == 200, "the account can still be logged in to");
  TheBackend().Answer("/api/deleteAccount", WriteJson(GetInfo_small{IdOf(again)}), again.session);
}

}  // namespace wk
