/*
 * Builds a whole enemy from its setting: two rigs, colliders, a health bar with status marks, and
 * particle effects that wait switched off. AddBody comes first, because it checks the rigs,
 * measures the front one into a Build and makes the anchors that the later steps use. Those steps
 * size and place their parts by the Build, so one set of numbers fits small and large monsters.
 * The finished parts are handed to the Enemy and EnemyEffect components, which hold them from then
 * on.
 */
#include <algorithm>

#include "battle/units/BattleLayers.h"
#include "battle/units/BodyParticles.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemyEffect.h"
#include "battle/units/HealthBar.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Rig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/triggers/Trigger.h"
#include "scenes/battle/EnemyTemplates.h"
#include "scenes/battle/FieldPieces.h"
#include "state/DataManager.h"
#include "state/config/Schema.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// The width of the body for which the effects are drawn, in art pixels.
constexpr float kUsualWidth = 110;
constexpr float kIconScale = 0.5f;
// The highest rank walks in a ring of its element, wears a crown on its bar, and shakes the ground when it falls.
constexpr int kChampionRank = 3;

// A kind's measures in world units, read from its front rig.
struct Build {
  // Half of the drawn width, since AddBody halves it; colliders and the bar are sized from this.
  float width;
  float hitHeight;
  float barHeight;
  float effectScale;
};

Object& AddAnchor(Object& parent, std::string name, Vec2 position, float scale = 1) {
  Object& point = parent.AddChild(std::move(name));
  point.localPosition = position;
  point.localScale = Vec2(scale);
  return point;
}

Skeleton& AddView(Object& figure, std::string name, const SpriteName& rig, const EnemySetting& kind) {
  Skeleton& view = figure.AddChild(std::move(name)).Add<Skeleton>(rig);
  // Fails at once with the kind's id, because the measuring that follows reads bounds and markers
  // through CurrentRig() without testing it again.
  if (!view.CurrentRig()) throw std::runtime_error(kind.id + " needs a rig, and '" + rig + "' is none");
  view.sortingLayer = kind.moveType == MoveType::fly ? SortingLayer::flying : SortingLayer::standing;
  return view;
}

// The "shot" marker is optional: a rig without it gives a negative index, and shots then leave
// from "hit".
Object& AddShotPoint(Object& figure, const Skeleton& view) {
  const char* marker = view.CurrentRig()->IndexOf("shot") >= 0 ? "shot" : "hit";
  // Only the pixel size is divided out here. The point is a child of the figure, whose localScale
  // already applies look.scale and the mirroring.
  return AddAnchor(figure, "ShotPoint", view.Marker(marker) / kArtPixelsPerUnit);
}

// The body faces left until it is mirrored, and the rigs are drawn facing right.
Build AddBody(Enemy& enemy, const EnemySetting& kind) {
  const EnemyLook& look = kind.look;
  enemy.parent = enemy.Owner().AddChild("Body");
  Object& figure = enemy.parent->AddChild("Figure");
  figure.localScale = {-look.scale, look.scale};
  const Skeleton& front = *(enemy.spineFront = AddView(figure, "Front", look.rig, kind));
  // A kind without a back rig uses its front rig twice, so spineBack is set for every kind.
  enemy.spineBack = AddView(figure, "Back", look.backRig.empty() ? look.rig : look.backRig, kind);
  enemy.shotPointFront = AddShotPoint(figure, front);
  enemy.shotPointBack = AddShotPoint(figure, *enemy.spineBack);

  // Unlike the shot points, these measures are used outside the figure, so look.scale has to be
  // multiplied in.
  const float toUnits = look.scale / kArtPixelsPerUnit;
  const float artWidth = front.CurrentRig()->bounds.Size().x;
  // The effect scale compares the scaled art width with kUsualWidth: 110 pixels at scale 1 give 1,
  // 220 give 2 and are held to 1.6, and 55 give 0.5 and are raised to 0.7.
  const Build build{artWidth * 0.5f * toUnits, front.Marker("hit").y * toUnits, front.Marker("bar").y * toUnits,
                    std::clamp(artWidth * look.scale / kUsualWidth, 0.7f, 1.6f)};
  // Hangs from the body and not from the figure, so the figure's scale does not apply to the
  // effects a second time.
  enemy.hitPoint = AddAnchor(*enemy.parent, "HitPoint", {0, build.hitHeight}, build.effectScale);
  return build;
}

// The collider reaches from the ground, where ranges are drawn, up to where shots land. The castle is met by the feet
// alone, or a tall monster would strike it from afar.
void AddTriggers(Enemy& enemy, const Build& build) {
  // The extra 0.2 is shared between both ends: with a hit height of 1 the box runs from -0.1 to
  // 1.1.
  enemy.collider =
      enemy.Owner().Add<Trigger>(Outline::Box({build.width, build.hitHeight + 0.2f}, {0, build.hitHeight / 2}));
  enemy.collider->tag = TriggerTag::enemy;
  // Without an offset this box is centred on the enemy's own position, and it is half as high as
  // it is wide.
  enemy.feet = enemy.Owner().Add<Trigger>(Outline::Box({build.width, build.width / 2}));
  enemy.feet->watches = TriggerTag::castle;
}

// Marks are built inactive, so a new enemy shows no status.
Object& AddMark(Object& parent, std::string name, Sprite sprite, float scale, int layer) {
  Object& mark = AddAnchor(parent, std::move(name), {0, 0}, scale);
  mark.Add<SpriteRenderer>(sprite).sortingLayer = layer;
  mark.SetActive(false);
  return mark;
}

void AddBarAndMarks(Enemy& enemy, const Build& build) {
  // The canvas belongs to the enemy itself and not to its body, so mirroring the body does not
  // flip the bar or the icons.
  enemy.canvas = AddAnchor(enemy.Owner(), "Canvas", {0, build.barHeight});
  const bool champion = enemy.setting->rank == kChampionRank;
  // A champion's bar has a fixed size. Others follow the body between 0.7 and 1.4: a width of 1
  // gives 1, and a width of 0.5 gives 0.7.
  const Vec2 barSize = champion ? Vec2{2, 0.32f} : Vec2{std::clamp(build.width, 0.7f, 1.4f), 0.22f};
  enemy.healthBarFill = enemy.canvas->Add<HealthBar>(barSize);
  if (champion) enemy.healthBarFill->emblem = "icons/crown";
  enemy.heathGreen = Color::Hex(0x7ddc3f);
  enemy.heathOrange = Color::Hex(0xffb02e);
  enemy.heathRed = Color::Hex(0xf5412f);

  // Burning has no mark of its own below: the enemy receives both sprites, and the one icon for
  // ailments starts with the poison one.
  enemy.poisonSprite = "icons/status-poison";
  enemy.burnSprite = "icons/status-burn";
  Object& icons = AddAnchor(*enemy.canvas, "Icons", {0, 0.38f});
  enemy.healthIcon = AddMark(icons, "Cursed", "icons/status-curse", kIconScale, SortingLayer::bars);
  enemy.slowIcon = AddMark(icons, "Slowed", "icons/status-slow", kIconScale, SortingLayer::bars);
  enemy.poisonIcon = AddMark(icons, "Ailing", enemy.poisonSprite, kIconScale, SortingLayer::bars);

  // The ring lies at the feet and the arrow 0.6 above the bar; both hide and show together through
  // their common parent.
  Object& selection = enemy.Owner().AddChild("Selection");
  Object& ring = AddAnchor(selection, "Ring", {0, 0}, build.effectScale);
  AddParticles(ring, "enemies/selection", SortingLayer::marks).realTime = true;
  AddAnchor(selection, "Arrow", {0, build.barHeight + 0.6f}, 0.7f).Add<SpriteRenderer>("ui/arrow-down").sortingLayer =
      SortingLayer::hints;
  selection.SetActive(false);
  enemy.mobSelection = selection;
}

// Adds the particles disabled, so that nothing plays on a fresh enemy. The reference that comes
// back lets the caller tint them or put them into an effect's list.
BodyParticles& AddSleeping(Object& anchor, const std::string& effect, int layer = SortingLayer::effects) {
  BodyParticles& particles = anchor.Add<BodyParticles>("enemies/" + effect);
  particles.sortingLayer = layer;
  particles.SetEnabled(false);
  return particles;
}

// Needs the hit point and the front rig from AddBody: the first carries most of the effects, and
// the second gives the animation lengths for the timed ones.
void AddEffects(Enemy& enemy, const EnemySetting& kind, const Build& build) {
  EnemyEffect& effect = enemy.Owner().Add<EnemyEffect>();
  enemy.effect = effect;
  effect.spineFront = enemy.spineFront;
  effect.spineBack = enemy.spineBack;
  effect.freezColor = Color::Hex(0x8fcdff);
  effect.burnColor = Color::Hex(0xf0b490);
  effect.poisonColor = Color::Hex(0xb4f08c);
  effect.sickColor = Color::Hex(0xc4a4ec);
  effect.hitColor = Color::Hex(0xff8070);

  Object& chest = *enemy.hitPoint;
  // The hit point already carries effectScale; this anchor repeats it, so that effects at the
  // chest and on the ground grow alike.
  Object& ground = AddAnchor(*enemy.parent, "Ground", {0, 0}, build.effectScale);
  effect.burnEffect = {AddSleeping(chest, "burn")};
  effect.poisonEffect = {AddSleeping(chest, "poison")};
  effect.sickEffect = {AddSleeping(chest, "curse"), AddSleeping(ground, "curse-circle", SortingLayer::marks)};
  effect.frostEffect = {AddSleeping(chest, "frost"), AddSleeping(ground, "frost-floor", SortingLayer::marks)};
  effect.protectionEffect = {AddSleeping(chest, "protection")};

  const Color blood = DataManager::setting->elementBloodColor[kind.element];
  BodyParticles& splash = AddSleeping(chest, "splash");
  // The effect's name is built from the element's name, so each element that a kind can have needs
  // particles called "death-" and that name.
  BodyParticles& remains = AddSleeping(chest, "death-" + std::string(EnumName(kind.element)));
  // Only the splash takes the blood colour; the remains have their own effect for each element.
  splash.color = blood;
  effect.hitEffect.effect = {AddSleeping(chest, "hit"), splash};
  effect.deathEffect.effect = {AddSleeping(chest, "death"), remains};
  // Champions get the idle ring, and their fall is appended to the two death effects above, which
  // makes three.
  if (kind.rank == kChampionRank) {
    effect.idleEffect.effect = {
        AddSleeping(ground, "champion-" + std::string(EnumName(kind.element)), SortingLayer::marks)};
    effect.deathEffect.effect.emplace_back(AddSleeping(ground, "champion-fall"));
  }
  effect.evasionEffect.effect = {AddSleeping(chest, "whiff")};
  effect.critEffect.effect = {AddSleeping(chest, "crit")};
  // The blast is seen as the body comes down, which is when it strikes.
  effect.attackOnDeatEffect = {{AddSleeping(ground, "blast")}, enemy.spineFront->Length("death") * 0.9f};
  // A kind without a projectile strikes by itself and gets a swipe halfway through its attack
  // animation: a length of 0.8 gives a delay of 0.4.
  if (kind.look.projectile.empty()) {
    BodyParticles& swipe = AddSleeping(chest, "swipe");
    effect.attackEffect = {{swipe, swipe}, enemy.spineFront->Length("attack") * 0.5f};
  }
}

}  // namespace

Template EnemyTemplate(const EnemySetting& kind) {
  // The enemy keeps a pointer to the setting as well, so the setting must outlive both the
  // template and every enemy made from it.
  return {kind.prefab, [&kind](Object& object) {
            Enemy& enemy = object.Add<Enemy>();
            // Has to be set before AddBarAndMarks, which reads the rank through it.
            enemy.setting = &kind;
            enemy.projectile = kind.look.projectile;
            enemy.projectileLaunchDelay = kind.look.projectileLaunchDelay;
            enemy.resourceHint = "ResourceHint";
            // This and leaveEffect name pools from the fixed list in EnemyPools.
            enemy.reviveEffect = "revive";
            enemy.leaveEffect = "vanish";
            enemy.source = object.Add<AudioSource>();
            enemy.source->SetLoop(true);

            const Build build = AddBody(enemy, kind);
            AddTriggers(enemy, build);
            AddBarAndMarks(enemy, build);
            AddEffects(enemy, kind, build);
          }};
}

}  // namespace wk
