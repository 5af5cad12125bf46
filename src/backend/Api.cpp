#include "backend/Api.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/storage/Digest.h"

namespace wk::backend {
namespace {

constexpr int kLongestIdentity = 256;
// A login leaves the last few cookies valid, since requests that carry one of them may still be on their way.
constexpr std::size_t kSessionsKept = 4;
// The client sends one request at a time and repeats it at once, so a repeat always finds its number among these.
constexpr std::size_t kRequestNumbersKept = 32;

// A number is kept in JSON and compared byte for byte with its repeats, so it must be text that JSON keeps as it is.
// Visible ASCII is that, and more than the game needs: it sends hexadecimal.
void CheckRequestNumber(std::string_view number) {
  if (number.size() > kLongestRequestNumber) throw Refusal(kBadRequest, "The request number is too long");
  if (!std::ranges::all_of(number, [](char c) { return c > ' ' && c <= '~'; })) {
    throw Refusal(kBadRequest, "The request number may hold only visible ASCII characters");
  }
}

// A change's number is kept with a digest of its path and body after a space, which no number holds, so that only the
// same change again counts as a repeat. An earlier version kept the number alone: that says nothing of the request, and
// is taken for a repeat of whatever comes with it, as it was then.
std::string KeptRequest(std::string_view number, std::string_view path, std::string_view body) {
  return fmt::format("{} {}", number, Digest(fmt::format("{} {}", path, body)));
}
std::string_view NumberOf(std::string_view kept) { return kept.substr(0, kept.find(' ')); }

// Recognises another attempt at the request that erased an account, sent with the same login.
std::string ReceiptOf(std::string_view session, std::string_view keptRequest) {
  return Digest(fmt::format("{} {}", session, keptRequest));
}

}  // namespace

Api::Api(const Settings& settings, const Backend::Options& options)
    : settings_(settings), options_(options), store_(options.database, options.clock) {}

Api::Reply Api::Answer(const std::string& path, std::string_view body, std::string_view session,
                       std::string_view requestNumber) {
  try {
    CheckRequestNumber(requestNumber);
    if (path == paths_.loginLink) return Login(body);
    if (path == paths_.getDailyQuestLink) return {.body = WriteJson(TodaysOffers(settings_, Now()))};
    const Operations::Reader* reader = operations_.Find(path);
    if (!reader) throw Refusal(kNotFound, "There is no such operation");
    return {.body = Run((*reader)(body), session, requestNumber, KeptRequest(requestNumber, path, body))};
  } catch (const Refusal& refusal) {
    return {refusal.status, refusal.what()};
  } catch (const DamagedAccount& damage) {
    options_.onDamagedAccount(damage.what());
    return {kServerError, "The stored account cannot be read"};
  } catch (const std::exception& error) {
    options_.onFailure(
        fmt::format("Cannot read or save the account in {} ({}): {}", options_.database.string(), path, error.what()));
    return {kServerError, "The account could not be read or saved"};
  }
}

Api::Reply Api::Login(std::string_view body) {
  const auto request = ReadOrRefuse<GetLoginData>(body, JsonMode::strict);
  const std::string& identity = OfLength("loginAuthIdent", request.loginAuthIdent, 1, kLongestIdentity);
  Reply reply{.session = RandomToken()};
  store_.UpdateOrCreate(Digest(identity), [&](int id, Account& account) {
    account.sessions.push_back(Digest(reply.session));
    if (account.sessions.size() > kSessionsKept) account.sessions.erase(account.sessions.begin());
    Visit visit = Open(id, account);
    reply.body = WriteJson(LogIn(visit));
  });
  return reply;
}

std::string Api::Run(const Operations::Call& call, std::string_view session, std::string_view requestNumber,
                     const std::string& keptRequest) {
  if (session.empty()) throw Refusal(kUnauthorized, "Log in first");
  const Refusal notYours(kForbidden, "This cookie does not belong to that account");
  const bool numbered = call.changes && !requestNumber.empty();
  std::string answer;
  const bool found = store_.Update(call.accountId, [&](int id, Account& account) {
    if (std::ranges::count(account.sessions, Digest(session)) == 0) throw notYours;
    Visit visit = Open(id, account);
    std::vector<std::string>& recent = account.recentRequests;
    if (const auto seen = std::ranges::find(recent, requestNumber, NumberOf); numbered && seen != recent.end()) {
      if (*seen != keptRequest && *seen != requestNumber) {
        throw Refusal(kUnprocessable, "This request number was already used for another request");
      }
      // Another attempt at a change already applied, whose answer did not reach the client.
      answer = kChangeAnswer;
      return;
    }
    answer = call.answer(visit);
    if (!numbered) return;
    if (account.erasure) account.erasure->receipt = ReceiptOf(session, keptRequest);
    recent.push_back(keptRequest);
    if (recent.size() > kRequestNumbersKept) recent.erase(recent.begin());
  });
  if (found) return answer;
  // Another attempt at the change that erased the account.
  if (numbered && store_.ErasureReceipt(call.accountId) == ReceiptOf(session, keptRequest)) return kChangeAnswer;
  throw notYours;
}

DateTime Api::Now() const { return std::chrono::floor<Ticks>(options_.clock()); }

// Nothing runs between requests: an account catches up with the clock whenever it is looked at.
Visit Api::Open(int id, Account& account) const {
  Visit visit{id, account, Now(), settings_, options_.testerBuild};
  KeepInRange(visit);
  RestoreEnergy(visit);
  FinishDueWork(visit);
  return visit;
}

}  // namespace wk::backend
