/*
 * Steps a world frame by frame and compares the exact order in which component hooks ran. A Probe
 * writes its owner's name and the hook into the fixture's list, and Taken() empties that list, so
 * an expectation covers what ran since the one before it. The test of how a Signal is raised needs
 * no world and keeps its own list.
 */
#include <gmock/gmock.h>

#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "support/WorldTest.h"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Calls = std::vector<std::string>;

class Probe : public Component {
 public:
  explicit Probe(Calls& calls) : calls_(calls) {}
  std::function<void()> onAwake;

 private:
  void Note(const char* hook) { calls_.push_back(Owner().name + "." + hook); }
  void Awake() override {
    // Noted before the callback, so that one that throws still leaves its awake in the list.
    Note("awake");
    if (onAwake) onAwake();
  }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Calls& calls_;
};

class ObjectTest : public WorldTest {
 protected:
  Calls Taken() { return std::exchange(calls, {}); }
  Calls calls;
};

TEST_F(ObjectTest, HooksRunInCreationOrderAndDestructionWaitsForTheFrameEnd) {
  const Template pair{"a", [&](Object& root) {
                        // The child's Probe is added before the root's, so b precedes a in every
                        // hook but destroy, where the parent goes first.
                        root.AddChild("b").Add<Probe>(calls);
                        root.Add<Probe>(calls);
                        Object& hidden = root.AddChild("hidden");
                        hidden.Add<Probe>(calls);
                        // Hidden while the template is still building, so its Probe hears no hook
                        // at all, not even destroy.
                        hidden.SetActive(false);
                      }};
  const Handle<Probe> probe = pair.Instantiate<Probe>(scene);
  EXPECT_THAT(Taken(), ElementsAre("b.awake", "a.awake", "b.enable", "a.enable"));
  Frames(1);
  EXPECT_THAT(Taken(), ElementsAre("b.start", "a.start", "b.update", "a.update"));

  probe->Owner().SetActive(false);
  Frames(1);
  probe->Owner().SetActive(true);
  EXPECT_THAT(Taken(), ElementsAre("b.disable", "a.disable", "b.enable", "a.enable"));

  probe->Owner().Destroy();
  // The object lasts until the end of the coming frame, so both probes still get one update before
  // they are disabled.
  EXPECT_TRUE(probe);
  Frames(1);
  EXPECT_THAT(Taken(), ElementsAre("b.update", "a.update", "b.disable", "a.disable", "a.destroy", "b.destroy"));

  // A new component reuses the old one's memory and counter.
  pair.Instantiate(scene);
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Owner(), std::logic_error);
}

TEST_F(ObjectTest, AnExceptionEndsOnlyItsOwnHook) {
  scene.AddChild("parent", [&](Object& parent) {
    parent.AddChild("a").Add<Probe>(calls).onAwake = [] { throw std::runtime_error("boom"); };
    parent.AddChild("b").Add<Probe>(calls);
  });
  EXPECT_THAT(Taken(), ElementsAre("a.awake", "b.awake", "a.enable", "b.enable"));
  EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("parent/a: boom")));
}

TEST_F(ObjectTest, AnObjectThatHidesItselfWhileWakingIsNotEnabled) {
  scene.AddChild("a", [&](Object& a) { a.Add<Probe>(calls).onAwake = [&a] { a.SetActive(false); }; });
  Frames(1);
  EXPECT_THAT(Taken(), ElementsAre("a.awake"));
}

TEST_F(ObjectTest, TheFirstPersistentManagerOutlivesScenesAndCopiesGo) {
  struct Manager;
  // A local class can use a static of its function but not an automatic variable, and the handle
  // needs the class declared ahead of it.
  static Handle<Manager> instance;
  struct Manager : Component {
    void Awake() override { ClaimPersistent(instance); }
  };
  world.findScene = [](const std::string& name) {
    return Scene{name, 0, [name](Object& root) { root.AddChild("from " + name).Add<Manager>(); }};
  };
  for (const char* name : {"first", "second"}) {
    const auto load = world.LoadSceneAsync(name);
    while (!load->done) Frames(1);
  }
  EXPECT_EQ(world.CurrentScene().name, "second");
  EXPECT_EQ(instance->Owner().name, "from first");
  EXPECT_EQ(scene.ChildCount(), 0);
}

TEST_F(ObjectTest, FixedUpdateRunsFiftyTimesAScaledSecond) {
  struct Counter : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  const Counter& counter = scene.Add<Counter>();
  Time::scale = 2;
  RunFor(1);
  Time::scale = 0;
  RunFor(1);
  // Two scaled seconds of fifty steps make 100, and the second at scale 0 adds none.
  EXPECT_EQ(counter.steps, 100);
}

TEST(Signal, ARaiseRunsTheListAsItWasAtItsStart) {
  Signal<int> signal;
  Calls calls;
  Connection second{};
  const Connection first = signal.Add([&](int depth) {
    calls.push_back("first");
    signal.Remove(first);
    signal.Remove(second);
    signal.Add([&] { calls.push_back("added"); });
    if (depth == 0) signal.Raise(1);
  });
  second = signal.Add([&] { calls.push_back("second"); });
  signal.Raise(0);
  signal.Raise(0);
  // The nested raise finds just the added handler. The outer one goes on with its own list, so
  // second still runs though removed, and the last raise finds added alone.
  EXPECT_THAT(calls, ElementsAre("first", "added", "second", "added"));
}

TEST_F(ObjectTest, HandlersFollowTheirComponent) {
  static Signal<int> signal;
  struct Listener : Component {
    int total = 0;
    void OnEnable() override { Listen(signal, &Listener::Sum); }
    void Sum(int value) { total += value; }
    void Bump() { total += 1000; }
  };
  Listener& listener = scene.AddChild("listener").Add<Listener>();
  listener.SetEnabled(false);
  signal.Raise(1);
  listener.SetEnabled(true);
  signal.Add(&listener, &Listener::Bump);
  signal.Raise(10);
  signal.Remove(&listener, &Listener::Bump);
  signal.Raise(100);
  // The 1 came while disabled; 10 brings Sum's 10 and Bump's 1000; 100 comes after Bump was
  // removed. Enabling twice has not doubled Sum.
  EXPECT_EQ(listener.total, 1110);

  signal.Add(&listener, [] { FAIL() << "its owner is gone"; });
  listener.Remove();
  Frames(1);
  signal.Raise(1);
  EXPECT_FALSE(signal.HasHandlers());
}

}  // namespace
}  // namespace wk
