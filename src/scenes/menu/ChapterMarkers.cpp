/*
 * Puts one chapter's marks on the map overlay: a name plate at the chapter's centre, and a hidden
 * group with its path and mission flags. AddChapterMarkers calls both helpers, which store the
 * nodes and canvas groups they make in the Chapter. Its setting must be in place beforehand, since
 * both read chapterIndex from it. Missions are numbered through the whole campaign and not anew in
 * each chapter.
 */
#include <array>

#include "campaign/Chapter.h"
#include "campaign/LevelItem.h"
#include "engine/animation/Animator.h"
#include "scenes/menu/Kingdom.h"
#include "scenes/menu/MenuParts.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// Looked up with at(), which throws for an index of 7 or more, so an eighth chapter needs another
// numeral here.
constexpr std::array kNumerals = {"I", "II", "III", "IV", "V", "VI", "VII"};
// Plates are read from afar, while the whole kingdom is in view.
constexpr float kPlateScale = 1.9f;

// The order must follow the fields of LevelItem::Look: three banners, then three pedestals, where
// normal comes before locked. The prefix "map/boss-" gives "map/boss-banner-locked" and so on.
LevelItem::Look FlagLook(const std::string& prefix) {
  return {prefix + "banner-locked",   prefix + "banner-open",     prefix + "banner-completed",
          prefix + "pedestal-normal", prefix + "pedestal-locked", prefix + "pedestal-mastered"};
}

void AddFlag(Node levels, int number, Vec2 place) {
  const Node root = AddPoint(levels, "Mission" + std::to_string(number));
  root->localPosition = place;
  LevelItem& flag = root.Add<LevelItem>();
  // Numbers start at 1, so the last mission of each chapter is the exact multiple.
  flag.isBossLevel = number % kMissionsPerChapter == 0;
  flag.ordinary = FlagLook("map/");
  flag.boss = FlagLook("map/boss-");
  // Added first, so the selection mark lies behind the pedestal and the banner.
  flag.selected = AddStanding(root, "map/selection").Hidden();
  // A boss flag starts with the ordinary pictures too; both looks are handed to the LevelItem.
  flag.postamentImage = AddStanding(root, flag.ordinary.normal_postament);

  const Node banner = AddStanding(root, flag.ordinary.open_banner).Named("Flag" + std::to_string(number));
  flag.bannerImage = banner;
  flag.button = banner.OnClick(flag, &LevelItem::SelectLevel);
  flag.button->greysOut = false;
  flag.levelText = AddLabel(banner, {}, Style::number).FontSize(36).Size(60, 44).CentredAt(Align::bottom, {0, 58});

  const Node pointer = AddStanding(root, "map/pointer", {0, flag.isBossLevel ? 136 : 118}).Hidden();
  pointer.Add<Animator>("map-pointer");
  flag.bannerSelected = pointer;
  for (int star = 0; star < kDifficultyCount; ++star) {
    // Stars 0, 1 and 2 stand at x = -30, 0 and 30, with the middle one 7 lower, and are turned by
    // -12, 0 and 12 degrees, which makes a shallow arc. The formula is centred on star 1.
    const Node icon =
        AddIcon(root, "icons/star", 36).CentredAt(Align::centre, {(star - 1) * 30, star == 1 ? -29 : -22});
    icon->localRotation = (star - 1) * 12;
    flag.stars.push_back(icon);
  }
}

void AddFlags(Node overlay, Chapter& chapter, const ChapterLayout& layout) {
  const Node group = AddPoint(overlay, "Flags").Hidden();
  chapter.levelsGroup = group.Add<CanvasGroup>();
  // Added before the levels, so the dots of the path lie behind the flags.
  chapter.levelLineParent = AddPoint(group, "Path");
  // A dot is made with an empty image; the open and closed sprites are given separately below.
  chapter.pointPrefab = {"Dot", [](Object& dot) { Node(dot).At(Align::centre).Add<Image>(); }};
  chapter.openPointSprite = "map/dot-open";
  chapter.closedPointSprite = "map/dot-closed";
  chapter.levels = AddPoint(group, "Levels");

  // The count of missions in earlier chapters. The increment comes before the use, so chapter 0
  // starts with mission 1 and chapter 1 with kMissionsPerChapter + 1.
  int number = chapter.setting->chapterIndex * kMissionsPerChapter;
  for (const Vec2 place : layout.flags) {
    // Places beyond the last configured mission get no flag, so a layout may hold more places than
    // there are missions.
    if (++number <= std::ssize(DataManager::setting->missions)) AddFlag(*chapter.levels, number, place);
  }
}

void AddNamePlate(Node overlay, Chapter& chapter, const ChapterLayout& layout) {
  const int index = chapter.setting->chapterIndex;
  const Node label = AddPoint(overlay, "ChapterLabel");
  label->localPosition = layout.centre;
  label->localScale = Vec2(kPlateScale);
  chapter.chapterLabel = label.Add<CanvasGroup>();
  // A second canvas group inside the first, so the whole label and the part that the animator sits
  // on can be faded separately.
  const Node group = AddPoint(label, "Fading");
  chapter.chapterLabelGroup = group.Add<CanvasGroup>();
  chapter.anim = group.Add<Animator>("chapter-plate");

  const Node plate = AddRow(group, 10).Named("Chapter" + std::to_string(index + 1)).Height(84).At(Align::centre);
  plate.Pad({30, 0}).OnClick(chapter, &Chapter::ChapterIn);
  // The three plates fill the same area and come before the icons and the text, so they lie behind
  // them. None is hidden here.
  AddImage(plate, "ui/plate-locked").Named("LockedPlate").Fill({0, 8});
  AddImage(plate, "ui/plate-gold").Named("CompletedPlate").Fill({0, 8});
  AddImage(plate, "ui/ribbon").Named("CurrentPlate").Fill({-66, 2, -66, -20}).Get<Image>().detailScale = 0.88f;
  AddIcon(plate, "icons/lock", 42).Named("Lock");
  AddIcon(plate, "icons/check", 42).Named("Check");
  AddLabel(plate, std::string(kNumerals.at(index)) + ".", Style::name).FontSize(34).Tint(Palette::highlight);
  AddLabel(plate, {"MapObjects", chapter.setting->chapterName_key}, Style::name).FontSize(34);
  chapter.chapterPlate = plate;
}

}  // namespace

void AddChapterMarkers(Node overlay, Chapter& chapter, const ChapterLayout& layout) {
  AddNamePlate(overlay, chapter, layout);
  AddFlags(overlay, chapter, layout);
}

}  // namespace wk
