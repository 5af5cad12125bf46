/*
 * Builds one scene that shows the kit's widgets together: a top bar, a main window with three
 * tabbed pages and a details panel, and a modal, a scroll and a book that lie over it.
 * BuildSampler assembles it from the helpers, and Wire links an opening button to its window and
 * to one shared tint. Nested parts are looked up by child name, and the kit's tests find widgets
 * by their captions, so neither can be renamed alone.
 */
#include "scenes/Sampler.h"

#include "engine/animation/Skeleton.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Slider.h"
#include "scenes/kit/Kit.h"

namespace wk {
namespace {

void AddResources(Node canvas) {
  const Node bar = AddTopBar(canvas);
  // Divided by three each time, the amounts run 1240, 413, 137, 45, 15, 5, 1, so that counters
  // from four digits to one stand side by side.
  int amount = 1240;
  for (const std::string name : {"gold", "wood", "stone", "iron", "sulfur", "crystal", "gem"}) {
    AddCounter(bar, "icons/" + name, std::to_string(amount));
    amount /= 3;
  }
  AddSpring(bar);
  AddCounter(bar, "icons/energy", "18 / 20");
}

void AddTree(Node page) {
  const Node tree = AddBox(AddScrollRow(AddStoneBoard(page).Grow()["Inside"]).Fill()["Content"]).Width(1500);
  // Positions are measured from the tree's centre. The tile is handed back, so that a badge, a
  // grey look or a selection can be added to it.
  const auto addBuilding = [&](const std::string& art, Words name, Vec2 position, int level) {
    const Node tile = AddTile(tree, "buildings/" + art, name, "buildings/backdrop-day").At(Align::centre, position);
    AddPips(tile, 5, level).CentredAt(Align::bottom, {0, -12});
    return tile.Clickable();
  };
  // Arrows start 110 to the right of a tile's centre and stop 114 to the left of the next: between
  // the tiles at -220 and 100 they run from -110 to -14. Moving a tile below means moving its
  // arrows too.
  for (const float y : {150, -110}) {
    AddArrow(tree, {{-480, 20}, {-420, 20}, {-420, y}, {-334, y}});
    AddArrow(tree, {{-110, y}, {-14, y}});
    // Grey because it leads to the tiles of level 0, which are grey too.
    AddArrow(tree, {{210, y}, {306, y}}).Add<GreyLook>();
  }
  AddImage(tree, "ui/wall-torch").At(Align::centre, {-590, -150});
  addBuilding("town-hall", "City Hall", {-590, 20}, 3);
  addBuilding("market", "Рынок", {-220, 150}, 5);
  AddBadge(addBuilding("windmill", "Windmill", {100, 150}, 1), "2");
  addBuilding("mage-guild", "Гильдия магов", {420, 150}, 0).Add<GreyLook>();
  addBuilding("archery-range", "Стрельбище", {-220, -110}, 3);
  addBuilding("smithy", "Forge", {100, -110}, 2)["Selection"]->SetActive(true);
  addBuilding("academy", "Academy", {420, -110}, 0).Add<GreyLook>();

  const Node builders = AddRow(page, 20).Height(132);
  const Node busy = AddPanel(builders).Row(14).Pad({16, 8}).Grow();
  AddPortrait(busy, "items/builder-0", 112);
  const Node progress = AddColumn(busy, 4, Align::left).Grow();
  AddLabel(progress, "Market, level 3", Style::heading).Aligned(Align::left);
  AddBar(progress, "ui/bar-blue", "12:48")["Fill"].Get<Image>().fillAmount = 0.64f;
  AddSmallButton(busy, "2", Face::secondary, "icons/gem").Width(130);
  const Node idle = AddPanel(builders).Row(14).Pad({16, 8}).Grow();
  AddPortrait(idle, "items/builder-1", 112);
  AddLabel(idle, "Строитель свободен и ждёт ваших приказов").Aligned(Align::left).Grow();
  AddIcon(idle, "icons/hammer", 72);
}

void AddControls(Node page) {
  const Node halves = AddRow(page, 20).Grow();
  const Node card = AddCard(halves).Column(14).Grow();
  AddHeading(card, "Звук и язык");
  const Node volume = AddRow(card);
  AddIcon(volume, "icons/music");
  Slider& slider = AddSlider(volume).Grow().Get<Slider>();
  const Handle<Text> percent = AddLabel(volume, {}, Style::number).Width(84);
  // Added before SetValue, so that setting 0.7 fills the empty label with 70%. The handle is
  // copied, as the listener outlives this function.
  slider.onValueChanged.Add([percent](float value) { percent->text = std::to_string(RoundToInt(value * 100)) + "%"; });
  slider.SetValue(0.7f);
  // The kit's test picks Русский and expects value 1, so it must stay second.
  AddDropdown(card, {"English", "Русский", "中文・名"});
  AddInput(card, "Your name", 16);
  const Node switches = AddRow(card);
  AddLabel(switches, "Health bars", Style::label).Grow();
  AddSwitch(switches);
  const Node cells = AddRow(card);
  for (int i = 0; i < 4; ++i) AddCell(cells, "icons/book-" + std::to_string(i), Palette::quality[i], "12", 120);
  const Node buttons = AddRow(card);
  AddRoundButton(buttons, "icons/settings");
  AddBadge(AddRoundButton(buttons, "icons/mail", Face::secondary), "14");
  AddSmallButton(buttons, "Locked").Get<Button>().interactable = false;

  const Node list = AddScrollList(halves)["Content"];
  for (int i = 0; i < 16; ++i) {
    const Node strip = AddStrip(list);
    // Eight pictures serve sixteen strips: Warden 9 has the same one as Warden 1.
    AddPortrait(strip, "avatars/avatar-" + std::to_string(i % 8), 84);
    AddLabel(strip, "Warden " + std::to_string(i + 1), Style::name).Aligned(Align::left).Grow();
    AddSmallButton(strip, "Привет", Face::plain).Width(170);
  }
}

// Returns the Build button, so that the caller can wire it to a window.
Node AddDetails(Node parent) {
  const Node panel = AddPanel(parent).Width(520).Column(8).Pad(18);
  const Node picture = AddPicture(panel, "buildings/smithy", "buildings/backdrop-dusk").Height(250);
  AddRibbon(picture, "Forge", 84).CentredAt(Align::bottom, {0, -12});
  // Keeps room for the ribbon, which hangs over the picture's lower edge.
  AddBox(panel).Height(40);
  AddLabel(panel, "Hotter coals, harder steel. Archers and ballistas deal <b><color=#DED583>+15% damage</color></b>.");
  const Node conditions = AddColumn(panel, 0).Pad({10, 0}).Grow();
  AddHeading(conditions, "Conditions");
  AddAmount(conditions, "icons/check", "City Hall, level 3", Style::label)
      .Aligned(Align::left)["Label"]
      .Tint(Palette::good);
  AddAmount(conditions, "icons/cross", "Не хватает железа: 8", Style::label)
      .Aligned(Align::left)["Label"]
      .Tint(Palette::bad);
  const Node price = AddWell(panel);
  AddAmount(price, "icons/gold", "850");
  AddAmount(price, "icons/stone", "40");
  AddAmount(price, "icons/iron", "40")["Label"].Tint(Palette::bad);
  const Node action = AddRow(panel);
  AddAmount(action, "icons/time", "1h 20m", Style::label).Grow();
  return AddButton(action, "Build", Face::confirm, "icons/hammer").Width(300);
}

// Has `opener` show a window over a blur, and each of `closers` hide it again.
void Wire(Node opener, Node window, Node tint, std::initializer_list<Node> closers) {
  // Makes the handler for either state. Both lambdas copy what they need, since the clicks come
  // after Wire has returned.
  const auto show = [=](bool shown) {
    return [=] {
      tint->SetActive(shown);
      window->SetActive(shown);
    };
  };
  opener.OnClick(show(true));
  for (const Node closer : closers) closer.OnClick(show(false));
}

}  // namespace

void BuildSampler(Object& scene) {
  constexpr const char* kStory = "Старый мост ещё держится, но за рекой уже видны костры. The old bridge still holds.";
  const Node canvas = AddCanvas(scene, "Sampler");
  AddCover(canvas, "start/background").Tint(Palette::locked);
  AddResources(canvas);

  const WindowParts window = AddWindow(canvas, "Window", "City Hall");
  // The main window is switched on here; the modal, the scroll and the book are left for Wire's
  // openers to show.
  window.root->SetActive(true);
  const Node pages = AddColumn(window.body.Row(22), 14).Grow();
  const Node tabs = AddTabs(pages);
  const auto addPage = [&](Words name, Sprite icon) {
    const Node page = AddColumn(pages, 14).Grow();
    ShowWithTab(AddTab(tabs, name, icon), page);
    return page;
  };
  AddTree(addPage("Castle", "icons/castle"));
  AddControls(addPage("Controls", "icons/settings"));
  const Node frames = addPage("Frames", "icons/book").Column(24, Align::centre);
  AddBox(frames, "Walker").Size(200).Add<SkeletonImage>("enemies/acorn-front").Play("walk", true);
  AddBox(frames, "Motes").Size(0).Add<ParticleImage>("ui/motes");
  // Belongs to the window's body and not to a page, so it stays in view whichever tab is chosen.
  const Node build = AddDetails(window.body);

  // Added after the main window and before the others, so it covers the former and lies behind the
  // latter. All three share it, so two of them must not be open at once: closing one would take
  // the tint from the other.
  const Node tint = AddTint(canvas, "Tint", true);
  const WindowParts modal = AddModal(canvas, "Modal", "Начать стройку?");
  AddLabel(modal.body,
           "Кузница 3-го уровня будет готова через <color='#85C942'>1 ч 20 мин</color>. Отправить строителя?");
  const Node answers = AddRow(modal.body, 32);
  // A braced list is evaluated from left to right, so Нет is added before Да.
  Wire(build, modal.root, tint, {modal.close, AddButton(answers, "Нет", Face::fight), AddButton(answers, "Да")});

  const WindowParts scroll = AddScrollFrame(canvas, "Scroll", "Mission 12: The Old Bridge");
  AddDivider(scroll.body, "ui/divider-paper");
  AddLabel(scroll.body, kStory, Style::paperStory).Grow();
  AddAmount(AddPaperWell(scroll.body), "icons/skull", "Survive 12 waves", Style::paperLabel);
  Wire(AddButton(frames, "Scroll", Face::secondary), scroll.root, tint,
       {scroll.close, AddButton(scroll.body, "Fight", Face::fight, "icons/swords")});

  const BookParts book = AddBook(canvas, "Book");
  const PageParts spread = AddPages(book.body, "Spread");
  spread.root->SetActive(true);
  for (const Node page : {spread.left, spread.right}) {
    AddLabel(page, "Летопись", Style::paperTitle);
    AddLabel(page, kStory, Style::paperBody).Aligned(Align::top_left).Grow();
    AddAmount(AddPaperWell(page), "icons/trophy", "1 240", Style::paperLabel);
  }
  Wire(AddButton(frames, "Book", Face::plain), book.root, tint, {book.close});
}

}  // namespace wk
