/*
 * Builds the tutorial's objects under one root and hands them to the TutorialManager on it, which
 * is added first because the builders fill its fields as they go. One canvas holds the story, with
 * its picture, speaker and text, and the other holds the lessons, with a shade that has a hole, a
 * text box and a highlight. The panels and the two offers start hidden, and clicks go to the
 * manager's methods.
 */
#include "scenes/tutorial/Tutorial.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Layout.h"
#include "frame/ScreenFitting.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/ContentLoader.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"
#include "tutorial/TutorialManager.h"

namespace wk {
namespace {

// As the rim of tutorial/hole.
constexpr Color kShade = Color::Hex(0x0C0A14, 0.45f);
// The rim image reaches this far out of the hole on each side, so a hole of 200 by 100 has an
// image of 296 by 196.
constexpr float kHoleRim = 48;
// Has to exceed the screen's size, so that the shades still reach its edges wherever the hole
// stands.
constexpr float kBeyondScreen = 5000;

Node AddShade(Node parent) {
  const Node shade = AddBox(parent, "Shade");
  shade.Add<Backdrop>().color = kShade;
  return shade;
}

Node AddStoryText(Node parent, TutorialManager& tutorial) {
  const Node box = AddBox(parent, "StoryTextBox").Size(1500, 232).At(Align::bottom, {0, 24});
  AddImage(box, "ui/parchment").Fill();
  tutorial.storyText = AddLabel(box, {}, Style::paperBody)
                           .Named("StoryText")
                           .FontSize(40)
                           .Aligned(Align::top_left)
                           .Fill({76, 66, 110, 30});
  // The label is looked up under the name the ribbon gave it and only then renamed; the order of
  // the calls matters.
  tutorial.storyNameText = AddRibbon(box, {}, 96).CentredAt(Align::top, {0, -6})["Label"].Named("Speaker");
  const Node hint = AddIcon(box, "ui/arrow-down", 52).Named("TapHint").At(Align::bottom_right, {-50, 40});
  hint.Add<Animator>("tutorial-pointer");
  tutorial.storyTapHint = hint;
  return box;
}

void AddStoryButtons(Node parent, TutorialManager& tutorial) {
  const Node row = AddRow(parent, 14).Named("StoryButtons").At(Align::top_right, {-28, -24});
  tutorial.storyButtonsBox = row;
  // The order counts: the button below is made with entry 1, the play icon.
  tutorial.autoPlaySprite = {"icons/pause", "icons/play"};
  const Node autoPlay = AddSmallButton(row, {"TUTORIAL", "auto_play"}, Face::plain, tutorial.autoPlaySprite[1]);
  tutorial.autoPlayImage = autoPlay.Named("AutoPlay").OnClick(tutorial, &TutorialManager::SwitchAutoPlay)["Icon"];
  AddSmallButton(row, {"TUTORIAL", "skip"}, Face::plain, "icons/skip")
      .Named("SkipStory")
      .Width(290)
      .OnClick(tutorial, &TutorialManager::SkipTutorial);

  // Both offers stand on the same spot, so showing them together would put one over the other.
  const auto addOffer = [&](std::string name, const char* key, Sprite icon, void (TutorialManager::*take)()) {
    const Node button = AddButton(parent, {"TUTORIAL", key}, Face::confirm, icon).Named(std::move(name));
    button.Add<Animator>("beckon");
    return button.Width(540).At(Align::bottom, {-140, 330}).OnClick(tutorial, take).Hidden();
  };
  tutorial.changeNamePanel = addOffer("GiveName", "give_name", "icons/edit", &TutorialManager::ChangeNickName);
  tutorial.giveStartRewardPanel = addOffer("TakeGift", "take_gift", "icons/gift", &TutorialManager::GiveStartReward);
}

void AddStory(Node root, TutorialManager& tutorial) {
  const Node panel = AddBox(AddCanvas(root, "Story", CanvasOrder::story), "StoryPanel").Fill().Solid().Hidden();
  tutorial.storyPanel = panel;
  const Node place = AddImage(panel).Named("Location").Fill();
  place.Add<AspectFitter>().cover = true;
  place.Add<BackgroundFiller>();
  tutorial.storyBackground = place;
  tutorial.characterImage_story = AddImage(panel).Named("StoryCharacter").At(Align::bottom);

  const Node interface = AddBox(panel, "StoryInterface").Fill();
  // The tap area, text box and buttons hang on this one box, so hiding it hides them together and
  // leaves the picture, the character and the place name.
  tutorial.storyInterface = interface;
  // Fills the whole interface, so it is added before the text and buttons, which then lie over it.
  AddBox(interface, "StoryTap").Fill().OnClick(tutorial, &TutorialManager::TapStory).Get<Button>().showsPress = false;
  tutorial.storyTextBox = AddStoryText(interface, tutorial);
  AddStoryButtons(interface, tutorial);

  const Node plaque = AddImage(panel, "ui/tooltip").Row(14).Pad({24, 14, 34, 16}).At(Align::top_left, {28, -28});
  AddIcon(plaque, "icons/map");
  tutorial.storyLocationText = AddLabel(plaque, {}, Style::heading).Named("Place").FontSize(36);
}

// Shades all of the screen but itself.
Node AddHole(Node panel) {
  // Starts without a size. The rim and the shades are laid out against the hole, so placing and
  // sizing this one node moves them all.
  const Node hole = AddBox(panel, "Hole").Size(0).CentredAt(Align::bottom);
  const Node rim = AddImage(hole, "tutorial/hole").Fill(-kHoleRim);
  for (const Vec2 edge : {Align::left, Align::right, Align::top, Align::bottom}) {
    // The left and right shades also reach far above and below, which covers the corners. The top
    // and bottom ones are only as wide as the rim, since a translucent shade that overlapped
    // another would look darker there.
    const bool sideways = edge.y == 0.5f;
    const Node shade = AddShade(rim).Along(edge, kBeyondScreen, sideways ? Margins(0, -kBeyondScreen) : Margins());
    // Mirrors the edge so that the shade grows outwards: at the left edge (0, 0.5) the pivot is
    // (1, 0.5), which puts the shade's right side on the rim.
    shade.Get<Box>().pivot = 1.f - edge;
  }
  return hole;
}

Node AddHighlight(Node panel, TutorialManager& tutorial) {
  const Node highlight = AddBox(panel, "Highlight").Size(0).CentredAt(Align::bottom);
  highlight.OnClick(tutorial, &TutorialManager::TapHighlight);
  AddImage(highlight, "tutorial/highlight").Fill(-34).Add<Animator>("tutorial-highlight");
  // The manager gets the point, while the animation runs on the image inside it, so placing the
  // point does not disturb the motion.
  const Node pointer = AddPoint(highlight, "Pointer");
  AddImage(pointer, "tutorial/pointer").At(Align::bottom, {14, -12}).Add<Animator>("tutorial-pointer");
  tutorial.pointer = pointer;
  return highlight;
}

Node AddLessonText(Node panel, TutorialManager& tutorial) {
  tutorial.lessonWidths = {780, 560};
  const Node box = AddParchment(panel).Named("Lesson").Width(tutorial.lessonWidths[0]).Column(6);
  box.Pad({54, 42, 50, 46}).At(Align::bottom);
  tutorial.text1 = AddLabel(box, {}, Style::paperHeading).Named("LessonTitle").FontSize(40).Aligned(Align::left);
  tutorial.text2 = AddLabel(box, {}, Style::paperBody).Named("LessonText").FontSize(34).Aligned(Align::left);
  const Node footer = AddRow(box, 0, Align::right).Pad({0, 10, 0, 0});
  const Node next = AddSmallButton(footer, {}, Face::confirm).Named("NextStep").Size(260, 88);
  tutorial.buttonNextStep_text = next.OnClick(tutorial, &TutorialManager::CloseTutorialPanel)["Label"].FontSize(34);
  // The manager gets the whole footer, not just the button, so hiding it also takes away the
  // footer's padding.
  tutorial.buttonNextStep = footer;
  return box;
}

void AddLessons(Node root, TutorialManager& tutorial) {
  const Node canvas = AddCanvas(root, "Lessons", CanvasOrder::tutorial);
  tutorial.blockPanel = AddBox(canvas, "TutorialBlock").Fill().Solid().Hidden();
  const Node panel = AddBox(canvas, "TutorialPanel").Fill().Hidden();
  tutorial.tutorialPanel = panel;
  // An even shade without an opening. Shown together with the hole's shades, it would darken the
  // screen twice and cover the hole.
  tutorial.buttonNextStep_panel = AddShade(panel).Fill().Get<Backdrop>();
  tutorial.maskRect = AddHole(panel);
  tutorial.characterImage = AddImage(panel).Named("Tutor").At(Align::bottom);
  tutorial.textBoxRect = AddLessonText(panel, tutorial);
  tutorial.selectRect = AddHighlight(panel, tutorial);
}

}  // namespace

void BuildTutorial(Object& scene) {
  Object& root = scene.AddChild("Tutorial");
  TutorialManager& tutorial = root.Add<TutorialManager>();
  // The manager keeps the addresses of these settings, so the catalog has to outlive it.
  const Catalog& catalog = BakedSettings().catalog;
  tutorial.smithySetting = &catalog.At<BuildScienceSetting>("smithy");
  tutorial.academySetting = &catalog.At<BuildScienceSetting>("academy");
  tutorial.towerDamageSetting = &catalog.At<ScienceSetting>("tower-damage");
  AddStory(root, tutorial);
  AddLessons(root, tutorial);
}

}  // namespace wk
