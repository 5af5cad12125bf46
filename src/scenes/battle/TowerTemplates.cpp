/*
 * Builds the templates of towers and unique buildings, and the ellipse that shows a range on a
 * tile. The kind's type picks one of two builders; each adds the Tower first, then hangs parts
 * below the same object and stores handles to them in it. For a tower the order of the steps
 * matters: the body makes the top and the shot points, which the signs and the work effects then
 * dereference. The basics come last in both builders, because they end with the component that
 * sorts the finished parts.
 */
#include "scenes/battle/TowerTemplates.h"

#include "battle/units/BattleLayers.h"
#include "battle/units/Detector.h"
#include "battle/units/Link.h"
#include "battle/units/Tower.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/triggers/Trigger.h"
#include "frame/SortOrder.h"
#include "scenes/ArtPlacement.h"
#include "scenes/battle/FieldPieces.h"
#include "scenes/kit/Style.h"

namespace wk {
namespace {

constexpr int kSectors = 8;
constexpr int kMineIcons = 4;
// In art pixels; AddBody divides it by kArtPixelsPerUnit before the tower gets it.
constexpr float kPedestalHeight = 16;
// The half-width of a range of 1, in art pixels.
constexpr float kRangePixels = ElipsRadius::kUnitRange.x * kArtPixelsPerUnit;

// Sorts all that stands on a tower's foot as one thing, in the order in which it was made.
class TowerDepth : public Component {
 public:
  // Takes one order from the height of the foot on the field and gives it to all renderers below,
  // so that no part of a neighbour slips between them. It is set on waking only: a part added
  // later has to get its order elsewhere.
  void Awake() override {
    const int order = SortOrder::At(Owner().Position().y);
    for (const Handle<WorldRenderer>& part : Owner().AllInChildren<WorldRenderer>()) part->sortingOrder = order;
  }
};

Particles& AddEffect(Object& parent, const std::string& effect, int layer = SortingLayer::effects) {
  Particles& particles = AddParticles(AddPart(parent, effect), effect, layer);
  // These effects wait for the tower to start them. Otherwise each would burst as soon as its
  // object is enabled; the aura below turns this on again.
  particles.playOnEnable = false;
  return particles;
}

SpriteRenderer& AddSign(Object& object, Sprite icon, float scale) {
  // Scales the object and not just the sprite, so anything hung below a sign shrinks or grows with
  // it.
  object.localScale = Vec2(scale);
  SpriteRenderer& sign = object.Add<SpriteRenderer>(icon);
  sign.sortingLayer = SortingLayer::bars;
  return sign;
}

// What towers and unique buildings have alike.
void AddBasics(Object& object, Tower& tower, Outline tapArea) {
  Object& tappable = AddPart(object, "Tap");
  // The tap area has its own child and layer, apart from the foot and range triggers. The Link
  // leads from the trigger that was hit back to the tower.
  tappable.Add<Trigger>(std::move(tapArea)).layer = TriggerLayer::building;
  tappable.Add<Link>().tower = tower;

  tower.towerAudioSource = object.Add<AudioSource>();
  tower.towerAudioSource->SetLoop(true);
  // Towers are mostly built and improved in a pause.
  tower.buildEffect = AddEffect(object, "towers/build");
  tower.upgradeEffect = AddEffect(object, "towers/upgrade");
  tower.buildEffect->realTime = tower.upgradeEffect->realTime = true;

  TextRenderer& level = AddPart(object, "Level", {0, -26}).Add<TextRenderer>();
  level.style = Style::label.text;
  level.style.size = 25;
  level.color = Palette::main;
  tower.levelText = level;
  object.Add<TowerDepth>();
}

void AddBody(Object& object, Tower& tower) {
  const TowerLook& look = tower.setting->look;
  // The pedestal starts hidden. The body is the one object listed to rise with it, and that is
  // enough, since the top, shot points, standards and skill badge all hang below the body.
  tower.postamentSprite = AddPart(object, "Pedestal", {0, 0}, false);
  tower.postamentSprite->Add<SpriteRenderer>("towers/pedestal");
  tower.postamentHeight = kPedestalHeight / kArtPixelsPerUnit;

  Object& body = AddPart(object, "Body");
  tower.objectsToUpWithPostament = {body};
  for (int level = 0; level < kTowerLevels; ++level) {
    tower.towerSpriteByLevel_1[level] = look.Base(level);
  }
  // Begins with the picture and, below, the top height of level index 0; the other levels'
  // pictures are stored for the tower to swap in.
  tower.towerRenderer_1 = body.Add<SpriteRenderer>(tower.towerSpriteByLevel_1[0]);

  Object& top = AddPart(body, "Top", {0, look.topHeight[0]});
  tower.top = top;
  // Two skeletons share the top, and only the plain one starts visible.
  tower.skeletonAnimation1 = AddPart(top, "Plain").Add<Skeleton>(look.Top());
  tower.skeletonAnimation2 = AddPart(top, "Skilled", {0, 0}, false).Add<Skeleton>(look.SkilledTop());
  // One shot point for each sector of 45 degrees, turned from 270 downwards: sector 0 has 270,
  // sector 2 has 180, sector 7 has -45. Looks with fewer points repeat them: with four, sector 5
  // uses point 1. The list needs at least one, because its size is the divisor.
  for (int sector = 0; sector < kSectors; ++sector) {
    Object& point = AddPart(top, "ShotPoint", look.shotPoints.at(sector % look.shotPoints.size()));
    point.localRotation = 270 - 45.f * static_cast<float>(sector);
    tower.shotPoint.emplace_back(point);
  }

  Object& standards = AddPart(body, "Standards", {0, 0}, false);
  standards.Add<SpriteRenderer>("towers/standards");
  tower.objectsToEnableWithSkill = {standards};
}

void AddSigns(Object& object, Tower& tower) {
  for (int i = 0; i < kMineIcons; ++i) {
    // Four empty, hidden icons in a column at heights 8, 36, 64 and 92.
    Object& icon = AddPart(object, "Mined", {50, 8 + 28.f * static_cast<float>(i)}, false);
    tower.mineStatusItems.emplace_back(AddSign(icon, {}, 0.45f));
  }
  // Hangs from the top and so moves with it. The animator is on the badge, which carries glow and
  // star together.
  Object& badge = AddPart(*tower.top, "SkillBadge", {-46, 30}, false);
  AddSign(AddPart(badge, "Glow"), "particles/glow", 1.5f).color = Palette::highlight;
  AddSign(AddPart(badge, "Star"), "icons/star", 0.66f);
  badge.Add<Animator>("tower-badge");
  tower.specializationIcon = badge;
}

void AddTriggers(Object& object, Tower& tower) {
  tower.collider_ = AddPart(object, "Foot").Add<Trigger>(Outline::Ellipse({0.4f, 0.2f}));
  tower.collider_->tag = TriggerTag::tower;

  // The tower scales it to twice its range.
  Object& range = AddPart(object, "Range");
  // Half of the unit range, to match that doubling: a range of 3 gives a scale of 6, and 6 times a
  // half is 3 unit ranges.
  range.Add<Trigger>(Outline::Ellipse(ElipsRadius::kUnitRange / 2.f));
  const bool mines = tower.setting->type == TowerType::mining;
  // A mining tower looks for the player's towers in its range, the others for enemies.
  range.Add<Detector>(mines ? Detector::Type::myTower_detector : Detector::Type::enemy_detector).tower = tower;
  tower.detector = range;
}

// The effects are named after the kind's art: "towers/frost-aura", "towers/mortar-attack".
void AddWorkEffects(Object& object, Tower& tower) {
  using enum ParticleParameterData::ParticleParameter;
  const TowerSetting& kind = *tower.setting;
  if (kind.type == TowerType::support) {
    Particles& aura = AddEffect(object, kind.look.art + "-aura", SortingLayer::marks);
    aura.playOnEnable = true;
    // Both values are given for a range of 1: the size spans the whole width, hence twice the
    // half-width, while the shape's radius is the half-width itself.
    tower.radiusEffect = {{aura, size, 2 * kRangePixels, 0}, {aura, shape_radius, kRangePixels, 1}};
  }
  // Support and mining towers end here, with no attack animation set up.
  if (kind.type != TowerType::attack) return;

  AnimationInfo& attack = tower.attackAnimInfo;
  tower.aimAnimInfo.hasSpineAnimation = attack.hasSpineAnimation = true;
  attack.hasParticlesAnimation = attack.hasUpgradChangreSpineAniomParticlesAnimation = true;
  attack.upgradedParticles = {AddEffect(*tower.top, "towers/empowered")};
  // The attack type is asked first: an area attack gets a wave around the foot that follows the
  // range, even if its kind also has area damage. Shells with area damage get a burst at the first
  // shot point; other attacks get no particles of their own.
  if (kind.attackType == AttackType::area) {
    Particles& wave = AddEffect(object, kind.look.art + "-attack", SortingLayer::marks);
    tower.radiusEffect = {{wave, size, 2 * kRangePixels, 0}, {wave, shape_radius, kRangePixels, 1}};
    attack.particles = {wave};
  } else if (kind.isAreaDamage) {
    attack.particles = {AddEffect(*tower.shotPoint.front(), kind.look.art + "-attack")};
  }
}

void BuildTower(Object& object, const TowerSetting& kind) {
  Tower& tower = object.Add<Tower>(kind);
  AddBody(object, tower);
  AddSigns(object, tower);
  AddTriggers(object, tower);
  AddWorkEffects(object, tower);
  // Low enough to leave the middle of the plot behind it free for taps.
  AddBasics(object, tower, Outline::Ellipse({0.7f, 0.78f}, {0, 0.38f}));
}

// Has no top, shot points or triggers besides the tap area, so Tower's handles to those are not
// set here. The skeleton takes the art's name as it is.
void BuildUniqueBuilding(Object& object, const TowerSetting& kind) {
  Tower& tower = object.Add<Tower>(kind);
  tower.selection = AddPart(object, "Selection", {0, 0}, false);
  tower.selection->localScale = Vec2(1.25f);
  tower.selection->Add<SpriteRenderer>("biomes/common/tile-selection").sortingLayer = SortingLayer::marks;
  tower.skeletonAnimation1 = AddPart(object, "Body").Add<Skeleton>(kind.look.art);
  AddBasics(object, tower, Outline::Ellipse({1.1f, 1.2f}, {0, 0.65f}));
  // Overrides the height that AddBasics gave the label, so it must follow that call.
  tower.levelText->Owner().localPosition.y = -0.66f;
}

}  // namespace

Template TowerTemplate(const TowerSetting& kind) {
  const auto build = kind.type == TowerType::unique ? BuildUniqueBuilding : BuildTower;
  // The kind is captured by reference, which is why it has to outlive the template.
  return {kind.prefab, [build, &kind](Object& object) { build(object, kind); }};
}

ElipsRadius& AddRangeEllipse(Object& tile, bool potential) {
  Object& object = AddPart(tile, potential ? "NextRange" : "Range", {0, 0}, false);
  ShapeRenderer& shape = object.Add<ShapeRenderer>();
  shape.sortingLayer = SortingLayer::range;
  shape.fill = potential ? Color::Hex(0xFFE95A, 0.12f) : Color::Hex(0xF4FFF0, 0.2f);
  shape.border = Stroke::Even(0.075f, potential ? Color::Hex(0xFFE95A) : Color::Hex(0xFFFFFF, 0.92f));
  // Dash and gap are written through the border, so it has to be assigned first.
  shape.border->dash = 0.36f;
  shape.border->gap = 0.2f;

  ElipsRadius& ellipse = object.Add<ElipsRadius>();
  ellipse.shape = shape;
  return ellipse;
}

}  // namespace wk
