/*
 * Drives the particles, tint and small movements that show what is happening to an enemy.
 * Momentary effects play at once or after a delay, while status effects run on one timer per kind,
 * and a live timer is itself the sign that the kind is shown. PoseViews turns the timers and the
 * two fading values into the look of both views, so code that changes a timer has to call it.
 * Update runs while a flinch or sidestep lasts and then switches itself off.
 */
#include "battle/units/EnemyEffect.h"

#include <cmath>

#include "battle/units/BodyParticles.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "frame/EventManager.h"

namespace wk {
namespace {

constexpr float kFlinchSeconds = 0.18f;
// Added to a scale of 1, so a full flinch makes the body 1.1 wide and 0.9 high.
constexpr Vec2 kFlinchSquash{0.1f, -0.1f};
constexpr float kSidestepSeconds = 0.36f;
constexpr Vec2 kSidestep{-0.45f, 0.12f};
constexpr float kSidestepLean = 16;

}  // namespace

const MobEffectData& EnemyEffect::DataOf(EffectType type) const {
  // The order must match EffectType, whose value is the index.
  const std::array all{&hitEffect, &evasionEffect, &critEffect, &attackEffect, &deathEffect, &attackOnDeatEffect};
  return *all.at(static_cast<std::size_t>(type));
}

const EnemyEffect::ParticleList& EnemyEffect::ParticlesOf(ModEffectType type) const {
  const std::array all{&burnEffect, &sickEffect, &poisonEffect, &frostEffect};
  // The lists start at value 1. A value of 0 would wrap around and make at() throw, which is why
  // PlayModEffect turns `none` away first.
  return *all.at(static_cast<std::size_t>(type) - 1);
}

void EnemyEffect::PlayEffect(EffectType type) {
  // Setting the value back to 1 restarts a movement that is still running. The movement starts at
  // once even when the particles are delayed.
  if (type == EffectType::hit) flinch_ = 1;
  if (type == EffectType::evasion) sidestep_ = 1;
  if (flinch_ > 0 || sidestep_ > 0) SetEnabled(true);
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
  // Chosen when the effect plays, not when it was asked for, so a delayed attack effect suits the
  // view then shown.
  const std::size_t view = spineFront->Owner().ActiveSelf() ? 0 : 1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (type != EffectType::attack || i == view) list[i]->Play();
  }
}

void EnemyEffect::Sustain(const ParticleList& list, bool on) {
  for (const Handle<BodyParticles>& particles : list) {
    if (!on) particles->Stop();
    // Particles already started are left alone, so a second protector does not restart the effect.
    if (on && !particles->Started()) particles->Play();
  }
}

void EnemyEffect::PlayModEffect(ModEffectType type, float duration) {
  if (type == ModEffectType::none) return;
  if (type == ModEffectType::burn) EventManager::OnBurn.Raise();
  if (type == ModEffectType::curse) EventManager::OnSick.Raise();
  RoutineHandle& timer = timers_.at(static_cast<std::size_t>(type));
  // The old timer would cut the renewal short: 3 s renewed after 2 s must end at 5 s, not at 3.
  timer.Stop();
  timer = StartRoutine(EndLater(type, duration));
  for (const Handle<BodyParticles>& particles : ParticlesOf(type)) particles->PlayIfRoom();
  PoseViews();
}

Routine EnemyEffect::EndLater(ModEffectType type, float duration) {
  co_await Seconds(duration);
  StopModEffect(type);
}

void EnemyEffect::StopModEffect(ModEffectType type) {
  if (!Shows(type)) return;
  timers_.at(static_cast<std::size_t>(type)).Stop();
  Sustain(ParticlesOf(type), false);
  PoseViews();
}

void EnemyEffect::Clear() {
  // Ends delayed effects and status timers first, so nothing plays after the clearing and
  // PoseViews finds no status to tint with. The idle effect starts last, or the clearing would
  // remove it.
  StopAllRoutines();
  for (const Handle<BodyParticles>& particles : Owner().AllInChildren<BodyParticles>()) particles->Clear();
  flinch_ = sidestep_ = 0;
  PoseViews();
  SetEnabled(false);
  Sustain(idleEffect.effect, true);
}

void EnemyEffect::Update() {
  flinch_ = MoveTowards(flinch_, 0, Time::Delta() / kFlinchSeconds);
  sidestep_ = MoveTowards(sidestep_, 0, Time::Delta() / kSidestepSeconds);
  PoseViews();
  // MoveTowards stops exactly at 0, so the comparison holds. The pose above has by then been set
  // to rest.
  if (flinch_ == 0 && sidestep_ == 0) SetEnabled(false);
}

void EnemyEffect::PoseViews() {
  // One status tints at a time, in this order: a body both frozen and burning shows the frost
  // colour.
  const Color status = Shows(ModEffectType::frost)    ? freezColor
                       : Shows(ModEffectType::burn)   ? burnColor
                       : Shows(ModEffectType::poison) ? poisonColor
                       : Shows(ModEffectType::curse)  ? sickColor
                                                      : Color{};
  const Color tint = Lerp(status, hitColor, flinch_);
  // Squaring makes the way out faster than the way back: the value is 0 at 1, peaks near 0.71,
  // about 0.1 s in, and is 0 again at the end.
  const float aside = sidestep_ > 0 ? std::sin(sidestep_ * sidestep_ * kPi) : 0;
  for (Skeleton* view : {&*spineFront, &*spineBack}) {
    // The alpha is kept because the death fade writes it to the same colour.
    view->color = tint.WithAlpha(view->color.a);
    view->Owner().localScale = 1.f + kFlinchSquash * flinch_;
    view->Owner().localPosition = kSidestep * aside;
    view->Owner().localRotation = kSidestepLean * aside;
  }
}

}  // namespace wk
