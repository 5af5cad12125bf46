/*
 * Builds the controls that the rest of the interface is made of, each from an image or a box, a
 * component and named parts. The buttons get their picture from FaceSprite and are finished by
 * Captioned, or by Clickable alone where there is no label. AddLooks gives tabs and drop-down
 * options their on and off pictures, and AddScrolling sets up both kinds of scroller. Tabs need an
 * order: AddTabs, then AddTab, then ShowWithTab.
 */
#include "scenes/kit/Controls.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/ToggleSpriteSwap.h"

namespace wk {
namespace {

// In front of every window, whichever canvas the drop-down is on.
constexpr int kDropdownOrder = 1000;

// The colours are indexed by the value of Face, so both lists must keep the same order and length:
// Face::fight is 1, which gives "ui/button-red" for the shape "button". A new face needs a colour
// here.
Sprite FaceSprite(const std::string& shape, Face face) {
  constexpr const char* kColours[] = {"green", "red", "blue", "wood"};
  return "ui/" + shape + "-" + kColours[static_cast<int>(face)];
}

// For "icons/close" the last slash is at 5, so the name starts at 6: "close". With no slash, rfind
// gives npos, and adding 1 wraps it to 0, which keeps the whole name.
std::string ShortName(Sprite icon) { return icon ? icon.Name().substr(icon.Name().rfind('/') + 1) : "Button"; }

Node Captioned(Node button, Words words, const Style& style, Sprite icon) {
  // The icon grows with the text: a size of 40 gives 40 × 0.8 + 18 = 50. It is added before the
  // label, so it stands in front of the words.
  if (icon) AddIcon(button, icon, style.text.size * 0.8f + 18);
  AddLabel(button, std::move(words), style);
  return button.Clickable();
}

// Gives the node a Toggle that shows one of two pictures over `face`.
Toggle& AddLooks(Node node, Node face, Sprite on, Sprite off) {
  Toggle& toggle = node.Add<Toggle>();
  toggle.offLook = AddImage(face, off).Named("Off").Fill();
  // Added after the off picture so that it covers it, and hidden because a new toggle starts off.
  toggle.onLook = AddImage(face, on).Named("On").Fill().Hidden();
  return toggle;
}

// The template for one line of a drop-down's list. The option has no off picture, so only a chosen
// one shows a plate.
void BuildOption(Object& object) {
  const Node option = Node(object).Height(72).Row(0, Align::left).Pad({18, 0});
  AddLooks(option, option, "ui/plate-gold", {});
  Captioned(option, {}, Style::label, {});
}

ScrollView& AddScrolling(Node view, Node content, bool horizontal, bool vertical) {
  ScrollView& scroll = view.Add<ScrollView>();
  scroll.content = content;
  scroll.horizontal = horizontal;
  scroll.vertical = vertical;
  return scroll;
}

}  // namespace

Node AddButton(Node parent, Words words, Face face, Sprite icon) {
  const Node button = AddImage(parent, FaceSprite("button", face)).Named("Button").Size(340, 108);
  return Captioned(button.Row(12).Pad({44, 0, 44, 12}), std::move(words), Style::button, icon);
}

Node AddSmallButton(Node parent, Words words, Face face, Sprite icon) {
  const Node button = AddImage(parent, FaceSprite("button-small", face)).Named("Button").Size(220, 76);
  return Captioned(button.Row(8).Pad({20, 0, 20, 8}), std::move(words), Style::name, icon);
}

Node AddFadingButton(Node parent, Words words, Face face) {
  const Node button = AddButton(parent, std::move(words), face);
  button.Add<CanvasGroup>();
  // The CanvasGroup does the fading, so the button's own greying is switched off to keep the two
  // from adding up.
  button.Get<Button>().greysOut = false;
  return button;
}

Node AddRoundButton(Node parent, Sprite icon, Face face, float size) {
  const Node button = AddImage(parent, FaceSprite("button-round", face)).Named(ShortName(icon)).Size(size);
  // Sizes follow the button: at the default 108 the icon is about 58 across and sits about 1.6
  // above the centre.
  AddIcon(button, icon, size * 0.54f).At(Align::centre, {0, size * 0.015f});
  return button.Clickable();
}

Node AddIconButton(Node parent, Sprite icon, float size) {
  const Node button = AddBox(parent, ShortName(icon)).Size(size);
  AddIcon(button, icon).Fill();
  return button.Clickable();
}

Node AddTabs(Node parent) {
  const Node tabs = AddRow(parent, 6, Align::bottom).Named("Tabs").Height(80).Pad({16, 0});
  tabs.Add<ToggleGroup>();
  // Made before any tab, so the tabs are drawn over the line.
  AddImage(tabs, "ui/line").Along(Align::bottom, 4, {0, -3});
  return tabs;
}

Node AddTab(Node tabs, Words words, Sprite icon) {
  // Has to be asked before AddLooks gives this tab its own Toggle; afterwards the row would never
  // be without one, and no tab would start on.
  const bool first = !tabs->GetInChildren<Toggle>();
  const Node tab = AddRow(tabs, 8).Named("Tab").Grow().Pad({20, 8, 20, 0});
  Toggle& toggle = AddLooks(tab, tab, "ui/tab-on", "ui/tab-off");
  toggle.group = tabs;
  toggle.SetOnQuietly(first);
  return Captioned(tab, std::move(words), Style::name, icon);
}

void ShowWithTab(Node tab, Node page) {
  Toggle& toggle = tab.Get<Toggle>();
  // Sets the page once from the toggle's present state, then follows its changes. AddTab sets the
  // first tab on before any page listens, so without this line the pages would start out of step.
  page->SetActive(toggle.IsOn());
  toggle.onValueChanged.Add(&*page, [page](bool on) { page->SetActive(on); });
}

Node AddSwitch(Node parent) {
  const Node node = AddImage(parent, "ui/toggle-off").Named("Switch").Size(120, 64).Clickable();
  ToggleSpriteSwap& swap = node.Add<ToggleSpriteSwap>();
  swap.targetImage = node;
  swap.onSprite = "ui/toggle-on";
  swap.offSprite = "ui/toggle-off";
  return node;
}

Node AddSlider(Node parent) {
  const Node node = AddBox(parent, "Slider").Height(64).MinWidth(240);
  Slider& slider = node.Add<Slider>();
  slider.fill = AddBar(node, "ui/bar-gold").Along(Align::centre, 30, {16, 0})["Fill"];
  // The track is inset by 32 at either end, half of the knob's 64, so the knob stays within the
  // slider at both extremes.
  slider.knob = AddImage(AddBox(node, "Track").Fill({32, 0}), "ui/slider-knob").Named("Knob").Size(64);
  return node;
}

Node AddDropdown(Node parent, std::vector<std::string> options) {
  // Captures by reference and moves the options out, so this has to run just once, before
  // AddDropdown returns.
  return parent->AddChild("Dropdown", [&](Object& object) {
    const Node node = Node(object).Height(72).MinWidth(280).Row().Pad({22, 0, 16, 0});
    node.Add<Image>().sprite = "ui/input";
    Dropdown& dropdown = node.Add<Dropdown>();
    dropdown.showsPress = false;
    dropdown.options = std::move(options);
    dropdown.caption = AddLabel(node, {}, Style::label).Aligned(Align::left).Grow();
    AddIcon(node.Clickable(), "ui/dropdown-arrow", 40);

    const Node list = AddTooltip(node).Named("Options").Column(0).Pad(14).Along(Align::bottom, kFit);
    // Hangs the list by its top edge from the bottom of the control, so it opens downwards however
    // many options it holds. Set after Along, which places the list.
    list.Get<Box>().pivot = Align::top;
    list.Add<Canvas>(kDropdownOrder);
    dropdown.list = list;
    dropdown.item = {"Option", BuildOption};
  });
}

Node AddInput(Node parent, Words placeholder, int characterLimit) {
  const Node node = AddImage(parent, "ui/input").Named("Input").Height(72).MinWidth(280);
  const Node inside = AddBox(node, "Inside").Fill({18, 4});
  // Clips the text, so that a long entry does not run over the frame.
  inside.Add<Mask>();
  Style typed = Style::number;
  typed.text.minSize = typed.text.outline = 0;
  // Typed text is shown as it is, with any markup left as plain characters.
  typed.text.rich = false;

  InputField& field = node.Add<InputField>();
  field.characterLimit = characterLimit;
  field.label = AddLabel(inside, {}, typed).Fill({4, 0}).Aligned(Align::left);
  field.placeholder =
      AddLabel(inside, std::move(placeholder), Style::note).Named("Placeholder").Fill({10, 0}).Aligned(Align::left);
  return node;
}

Node AddScrollList(Node parent, float spacing) {
  const Node view = AddBox(parent, "Scroll").Grow();
  // The wide right padding keeps the contents clear of the scrollbar: 28 less the track's 18
  // leaves a gap of 10.
  const Node content = AddColumn(view, spacing).Named("Content").Along(Align::top, kFit).Pad({4, 4, 28, 4});
  const Node track = AddImage(view, "ui/scrollbar-track").Named("Scrollbar").Along(Align::right, 18, {0, 4});
  track.Tint(Color().WithAlpha(0.45f));
  AddScrolling(view, content, false, true).thumb = AddImage(track, "ui/scrollbar-thumb").Fill();
  return view;
}

// Scrolls sideways only, and unlike AddScrollList it has no scrollbar, so the thumb stays unset.
Node AddScrollRow(Node parent, float spacing) {
  const Node view = AddBox(parent, "Scroll").Grow();
  AddScrolling(view, AddRow(view, spacing).Named("Content").Along(Align::left, kFit).Pad(4), true, false);
  return view;
}

}  // namespace wk
