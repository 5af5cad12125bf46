#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "online/JSONHelper.h"
#include "online/protocol/Answers.h"
#include "online/protocol/Endpoints.h"
#include "online/protocol/LoggedInData.h"
#include "online/protocol/Requests.h"
#include "state/config/Deployment.h"

namespace wk {

struct HttpRequest;
struct Resource;

// The backend's client. It logs in when it starts and pulls the player's state into DataManager; from then on everybody
// posts their changes through its queue, one request at a time and in order:
//
//   login.SendWebRequest(login.addVolumeLink, GetInfoP1_small{login.PlayerId(), volume});
//
// A request that keeps failing ends all traffic for the rest of the run.
class LoginManager : public Component, public Endpoints {
 public:
  using LoginType = wk::LoginType;
  // Gets the answer's text, on success only. If it throws, the run ends in the connection error.
  using Callback = std::function<void(const std::string&)>;

  struct Request {
    std::string link;
    std::string jsonData;
    Callback onComplete;
    // The same for all of its attempts, and unlike any other request's, in any run; empty for the login.
    std::string number;
    std::shared_ptr<const HttpRequest> attempt;
  };

  static constexpr int requestRepeatCount = 3;
  static inline Handle<LoginManager> instance;

  // The address in use, chosen at login.
  std::string serverLink;
  LoginType loginType = LoginType::none;
  std::string curLoginAuthIdent;
  MainMenuData mainMenuData;
  // From the end of the first login on.
  bool loggedIn = false;

  // The addresses must be filled in: where one is empty, the app puts that of its embedded backend.
  explicit LoginManager(const Deployment& deployment) : Endpoints(deployment.paths), deployment_(deployment) {}

  void Awake() override;
  void Start() override;
  void OnAppFocus(bool focused) override;
  void OnAppQuit() override;

  // The queues: LoginManager.cpp.

  void SendWebRequest(std::string link, std::string jsonData, Callback onComplete = {});
  template <class Record>
  requires(!std::convertible_to<Record, std::string>) void SendWebRequest(std::string link, const Record& record,
                                                                          Callback onComplete = {}) {
    SendWebRequest(std::move(link), WriteJson(record), std::move(onComplete));
  }
  void AddRequest(Routine request) { requestQueue_.push_back(std::move(request)); }
  void AddBundleRequest(Routine request) { bundleRequestQueue_.push_back(std::move(request)); }
  // What was sent with SendWebRequest and has no answer yet, oldest first.
  const std::deque<std::shared_ptr<Request>>& Unanswered() const { return unanswered_; }

  // Stops every queue for good and opens the no-connection window.
  void ConnectionError();
  // After a connection error, the account's deletion, or quitting.
  bool Disconnected() const { return disconnected_; }

  // Logging in: Login.cpp.

  void AutoLogin();
  void LoginByType(LoginType type);
  // Applies the answer to the login. Throws, having changed nothing, when it cannot be used.
  void SetPlayerData(const std::string& answer);
  void LoadBundles();
  static std::string DeviceIdentificator();

  // The account: AccountServices.cpp.

  // The number that every request begins with.
  static int PlayerId();
  // The balance as it would be with the bundle added or removed. Adding also grants the bundle's energy cap.
  UpdatePlayerRes ResourcesToServerData(const Resource& addResource, bool add);
  void SaveServerDataToResources(const UpdatePlayerRes& serverRes);
  void SetCompanyLeague();
  void SetWarLeague();
  // Posts the settings, the nickname and the avatar.
  void SaveSettings();
  void SendReadAllMails();
  void DeleteAccount();
  void ProcessDeleteAccount(const std::string& data);

  template <class Dictionary>
  static std::string SerializeDictionary(const Dictionary& dictionary) {
    return JSONHelper::Indented(WriteJson(dictionary));
  }
  template <class Dictionary = std::map<int, int>>
  static Dictionary DeserializeDictionary(const std::string& json) {
    return ReadJson<Dictionary>(json);
  }
  static std::map<int, AchivementData> DeserializeDictionaryAchivement(const std::string& json);

 private:
  Routine RunQueue(std::deque<Routine>* queue);
  Routine WebRequest(std::shared_ptr<Request> request);
  void Attempt(Request& request) const;
  void Disconnect();

  void SetCurrentLoginAuthIdent();
  Routine SelectIdentity(LoginType type);
  Routine LoginCor();
  Routine FinishLoginCor();

  Routine DeleteAccountCor();

  const Deployment deployment_;
  std::deque<Routine> requestQueue_;
  std::deque<Routine> bundleRequestQueue_;
  std::deque<std::shared_ptr<Request>> unanswered_;
  bool disconnected_ = false;
};

}  // namespace wk
