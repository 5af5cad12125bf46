/*
 * Builds a synthetic battle from walkers on a looping path and towers that fire homing darts, and
 * times the steps of the world. Contact goes through triggers, whose enter and exit calls keep
 * each tower's list of targets and end a dart's flight. The path belongs to BenchCrowd and the
 * walkers only refer to it, so it has to outlive the scene.
 */
#include <fmt/format.h>

#include <algorithm>

#include "bench/Benchmarks.h"
#include "bench/Timings.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/triggers/Triggers.h"
#include "frame/PoolManager.h"

namespace wk {
namespace {

constexpr int kTiles = 60;
constexpr int kTilesALeg = 10;
constexpr int kTowers = 40;
constexpr int kFrames = 600;

// Long legs to and fro along one diagonal of the tile grid, joined by short ones along the other.
std::vector<Vec2> Zigzag() {
  std::vector<Vec2> path{{0, 0}};
  for (int tile = 0; tile < kTiles; ++tile) {
    // Of each ten tiles, eight run along the leg and two step across to the next one. Tiles 0 to 7
    // go by (1.25, 0.625), tiles 10 to 17 by the opposite.
    const bool turning = tile % kTilesALeg >= kTilesALeg - 2;
    const float heading = tile / kTilesALeg % 2 == 0 ? 1 : -1;
    path.push_back(path.back() + (turning ? Vec2{1.25f, -0.625f} : Vec2{1.25f, 0.625f} * heading));
  }
  return path;
}

class Walker : public Component {
 public:
  Walker(const std::vector<Vec2>& path, std::size_t next) : path_(path), next_(next) {}
  void Start() override { StartRoutine(Walk()); }

 private:
  Routine Walk() {
    while (true) {
      const Vec2 position = MoveTowards(Owner().Position(), path_[next_], Time::Delta());
      Owner().SetPosition(position);
      if (SamePosition(position, path_[next_])) ++next_;
      // Past the last point the walker jumps back to the start. This must come before the next
      // frame, which reads path_[next_] again.
      if (next_ == path_.size()) {
        Owner().SetPosition(path_.front());
        next_ = 1;
      }
      co_await NextFrame();
    }
  }

  const std::vector<Vec2>& path_;
  std::size_t next_;
};

class Dart : public Component {
 public:
  static inline int hits = 0;
  Handle<Object> target;

  void Awake() override {
    Owner().Require<Trigger>().onEnter.Add(this, [this](Trigger& other) {
      // A dart passes through other walkers on its way and counts a hit only on its own target.
      if (target != &other.Owner()) return;
      ++hits;
      Owner().SetActive(false);
    });
  }
  void Update() override {
    Owner().SetPosition(MoveTowards(Owner().Position(), target->Position(), 8 * Time::Delta()));
  }
};

class Shooter : public Component {
 public:
  void Awake() override {
    Trigger& range = Owner().Require<Trigger>();
    range.onEnter.Add(this, [this](Trigger& other) { targets_.push_back(&other.Owner()); });
    // erase needs an element to remove, so an exit may only come for an object that entered
    // before.
    range.onExit.Add(this, [this](Trigger& other) { targets_.erase(std::ranges::find(targets_, &other.Owner())); });
    StartRoutine(Shoot());
  }

 private:
  Routine Shoot() {
    while (true) {
      co_await Seconds(1);
      // The nearest of no targets is undefined, so a tower with an empty list waits another
      // second.
      if (targets_.empty()) continue;
      const Vec2 here = Owner().Position();
      PoolManager::GetObject("dart", here)->Require<Dart>().target =
          std::ranges::min(targets_, {}, [here](const Object* it) { return Distance(it->Position(), here); });
    }
  }

  // Every enter gets its exit before the object is gone.
  std::vector<Object*> targets_;
};

void BuildCrowd(Object& scene, const std::vector<Vec2>& path, int walkers) {
  const Template dart{"dart", [](Object& copy) {
                        Trigger& body = copy.Add<Trigger>(Outline::Circle(0.1f));
                        body.watches = "enemy";
                        body.fast = true;
                        copy.Add<Dart>();
                      }};
  scene.Add<PoolSetup>().pools = {{dart, kTowers}};

  for (int i = 0; i < walkers; ++i) {
    // Spreads the walkers evenly: with 120 of them, number 31 is at 15.5, halfway from point 15 to
    // point 16, and heads for 16.
    const float along = static_cast<float>(i) * kTiles / static_cast<float>(walkers);
    const auto tile = static_cast<std::size_t>(along);
    Object& walker = scene.AddChild("walker");
    walker.localPosition = Lerp(path[tile], path[tile + 1], along - static_cast<float>(tile));
    for (const char* child : {"front", "back", "bar", "marker"}) walker.AddChild(child);
    walker.Add<Trigger>(Outline::Box({0.6f, 0.8f}, {0, 0.4f})).tag = "enemy";
    walker.Add<Walker>(path, tile + 1);
  }
  for (int i = 0; i < kTowers; ++i) {
    Object& tower = scene.AddChild("tower");
    // Integer division spaces the towers one or two tiles apart: 0, 1, 3, 4, 6 and so on.
    tower.localPosition = path[i * kTiles / kTowers] + Vec2{1.25f, -0.625f};
    tower.Add<Trigger>(Outline::Ellipse({4, 2})).watches = "enemy";
    tower.Add<Shooter>();
  }
}

}  // namespace

double BenchCrowd(int walkers) {
  const std::vector<Vec2> path = Zigzag();
  World world;
  Triggers triggers;
  world.LoadScene({"Crowd", 0, [&](Object& scene) { BuildCrowd(scene, path, walkers); }});

  Timings frames;
  for (int frame = 0; frame < kFrames; ++frame) frames.Time([&] { world.Step(1.0 / 60); });

  fmt::print("{} walkers, {} towers, {} hits in {} frames\n{}\n", walkers, kTowers, Dart::hits, kFrames,
             frames.Summary());
  // The scene is cleared while both exist, as `triggers` is declared after `world` and so is
  // destroyed first.
  world.Clear();
  return frames.Mean();
}

}  // namespace wk
