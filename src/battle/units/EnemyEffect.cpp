#include "battle/units/EnemyEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Skeleton.h"
#include "engine/core/Time.h"
#include "engine/particles/Particles.h"
#include "frame/EventManager.h"

namespace wk {
namespace {

constexpr float kFlinchSeconds = 0.18f;
constexpr Vec2 kFlinchSquash{0.1f, -0.1f};
constexpr float kSidestepSeconds = 0.36f;
constexpr Vec2 kSidestep{-0.45f, 0.12f};
constexpr float kSidestepLean = 16;

constexpr std::array kLooks{ModEffectType::burn, ModEffectType::curse, ModEffectType::poison, ModEffectType::frost};

}  // namespace

const MobEffectData& EnemyEffect::DataOf(EffectType type) const {
  const std::array all{&hitEffect, &evasionEffect, &critEffect, &attackEffect, &deathEffect, &attackOnDeatEffect};
  return *all.at(static_cast<std::size_t>(type));
}

const EnemyEffect::ParticleList& EnemyEffect::ParticlesOf(ModEffectType type) const {
  const std::array all{&burnEffect, &sickEffect, &poisonEffect, &frostEffect};
  return *all.at(static_cast<std::size_t>(type) - 1);
}

void EnemyEffect::PlayEffect(EffectType type) {
  if (type == EffectType::hit) flinch_ = 1;
  if (type == EffectType::evasion) sidestep_ = 1;
  SetEnabled(true);
  if (DataOf(type).delay > 0) {
    StartRoutine(PlayLater(type));
  } else {
    PlayNow(type);
  }
}

Routine EnemyEffect::PlayLater(EffectType type) {
  const float delay = DataOf(type).delay;
  co_await Seconds(delay);
  PlayNow(type);
}

void EnemyEffect::PlayNow(EffectType type) {
  const ParticleList& list = DataOf(type).effect;
  const std::size_t view = spineFront->Owner().ActiveSelf() ? 0 : 1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (type != EffectType::attack || i == view) Begin(*list[i]);
  }
}

void EnemyEffect::Begin(Particles& particles) {
  if (!particles.Enabled()) playing_.emplace_back(particles);
  particles.SetEnabled(true);
  particles.Play();
  SetEnabled(true);
}

// `playOnEnable` marks a sustained effect, and so brings it back with a body that was hidden.
void EnemyEffect::Sustain(const ParticleList& list, bool on) {
  for (const Handle<Particles>& particles : list) {
    if (std::exchange(particles->playOnEnable, on) == on) continue;
    if (on) {
      Begin(*particles);
    } else {
      particles->Stop();
    }
  }
}

void EnemyEffect::PlayModEffect(ModEffectType type, float duration) {
  if (type == ModEffectType::none) return;
  if (type == ModEffectType::burn) EventManager::OnBurn.Raise();
  if (type == ModEffectType::curse) EventManager::OnSick.Raise();
  secondsLeft_.at(static_cast<std::size_t>(type)) = duration;
  Sustain(ParticlesOf(type), true);
  SetEnabled(true);
}

void EnemyEffect::StopModEffect(ModEffectType type) {
  if (!Shows(type)) return;
  secondsLeft_.at(static_cast<std::size_t>(type)).reset();
  Sustain(ParticlesOf(type), false);
}

void EnemyEffect::Clear() {
  StopAllRoutines();
  for (const Handle<Particles>& particles : playing_) {
    particles->playOnEnable = false;
    particles->SetEnabled(false);
  }
  playing_.clear();
  secondsLeft_ = {};
  flinch_ = sidestep_ = 0;
  PoseViews();
  SetEnabled(false);
  Sustain(idleEffect.effect, true);
}

void EnemyEffect::Update() {
  const float seconds = Time::Delta();
  bool posing = flinch_ > 0 || sidestep_ > 0;
  flinch_ = MoveTowards(flinch_, 0, seconds / kFlinchSeconds);
  sidestep_ = MoveTowards(sidestep_, 0, seconds / kSidestepSeconds);
  for (const ModEffectType look : kLooks) {
    std::optional<float>& left = secondsLeft_[static_cast<std::size_t>(look)];
    if (!left) continue;
    posing = true;
    if ((*left -= seconds) <= 0) StopModEffect(look);
  }
  PoseViews();

  std::erase_if(playing_, [](const Handle<Particles>& particles) {
    if (particles->playOnEnable || particles->Playing()) return false;
    particles->SetEnabled(false);
    return true;
  });
  if (!posing && playing_.empty()) SetEnabled(false);
}

void EnemyEffect::PoseViews() {
  const Color status = Shows(ModEffectType::frost)    ? freezColor
                       : Shows(ModEffectType::burn)   ? burnColor
                       : Shows(ModEffectType::poison) ? poisonColor
                       : Shows(ModEffectType::curse)  ? sickColor
                                                      : Color{};
  const Color tint = Lerp(status, hitColor, flinch_);
  const float aside = sidestep_ > 0 ? std::sin(sidestep_ * sidestep_ * kPi) : 0;
  for (Skeleton* view : {&*spineFront, &*spineBack}) {
    view->color = tint.WithAlpha(view->color.a);
    view->Owner().localScale = 1.f + kFlinchSquash * flinch_;
    view->Owner().localPosition = kSidestep * aside;
    view->Owner().localRotation = kSidestepLean * aside;
  }
}

}  // namespace wk
