#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "devtools/DeveloperActions.h"
#include "engine/core/Object.h"

namespace wk {

// Switches objects on for good when a tester's account logs in.
class TesterActivator : public Component {
 public:
  std::vector<std::string> testerAuthIdentList;
  std::vector<Handle<Object>> objToEnable;

  void ActivateObjects();

  void Awake() override { Owner().KeepAcrossScenes(); }
  void OnEnable() override;
};

// On a Button of the tester panel, which is grey where its action cannot run.
class TesterButton : public Component {
 public:
  explicit TesterButton(const DeveloperAction& action) : action_(action) {}

  void OnEnable() override;
  void Update() override;

 private:
  DeveloperAction action_;
};

// A prototype of a serial queue that does not move past a failed request.
class Tester : public Component {
 public:
  // A routine runs only once, so the queue holds what makes one.
  using Request = std::function<Routine()>;

  std::deque<Request> requestList;
  bool curResult = false;

  // Adds a request that takes a second, and has an even chance of being one that fails.
  void DoAddRequest();
  void AddRequest(Request request) { requestList.push_back(std::move(request)); }
  // Runs `target` to its end, then hands its result on.
  Routine Run(Request target, std::function<void(bool)> output);

  void Start() override { StartRoutine(Coordinator()); }

 private:
  Routine Coordinator();
  Routine NumberRequest(int number);
};

}  // namespace wk
