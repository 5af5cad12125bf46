/*
 * Builds a scene of test pages, one tab each, where buttons drive the components under test.
 * BuildPrototypesScene makes the canvas, the board and the tabs, then hands each page to a helper
 * that adds a component, fills its fields and connects the triggers to its methods. Windows,
 * modals and their tints hang on the canvas rather than on a page, while the buttons that open
 * them sit on the "Windows" page.
 */
#include "campaign/BookPanel.h"
#include "devtools/ArsenalTest.h"
#include "devtools/MotionPrototypes.h"
#include "devtools/ScreenPrototypes.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "scenes/devtools/DeveloperScenes.h"
#include "scenes/kit/Kit.h"

// Only developers see this scene, so its labels are the names in the code.
namespace wk {
namespace {

// The name is both the label and the node's name; a caller can rename the node afterwards and keep
// the label, as AddBookShell does.
Node AddTrigger(Node row, const std::string& name) { return AddSmallButton(row, name).Named(name).Width(250); }

// One book holds three spreads. They share its frame and close button, and each has a trigger that
// asks for it by name.
void AddBookShell(Node canvas, Node buttons, TestWindows& windows) {
  const BookParts book = AddBook(canvas, "Book");
  book.root.Add<BookPanel>().RecolorObjects = {book.frame["Cover"]};
  book.close.OnClick(windows, &TestWindows::CloseAnyPanel);
  windows.BookPanel = book.root;
  windows.BookColors = {Palette::quality[1], Palette::bad, Palette::good};
  for (const std::string name : {"ProfilePersonal", "Quests", "Achievements"}) {
    const PageParts pages = AddPages(book.body, name + "Pages");
    AddLabel(pages.left, name, Style::paperTitle);
    // Renames the spread from "QuestsPages" to "Quests", the same string that its trigger passes
    // to OpenBookPanel.
    windows.BookPanels.push_back(pages.root.Named(name));
    // The name is copied into the handler, because the loop's variable is gone by the time of a
    // click. The component is captured by reference and has to live as long as the button.
    AddTrigger(buttons, name).Named("Open" + name).OnClick(windows, [&windows, name] { windows.OpenBookPanel(name); });
  }
}

void AddWindowShell(Node canvas, Node page) {
  TestWindows& windows = canvas.Add<TestWindows>();
  const Node buttons = AddRow(page);
  // Made before the windows, so that it lies behind them.
  windows.Tint = AddTint(canvas, "Tint");

  const WindowParts normal = AddDialog(canvas, "Normal", "Normal", {1000, 600});
  normal.close.OnClick(windows, &TestWindows::CloseAnyPanel);
  // The lists of panels go with the names given to the Open calls: "Normal" here is the name of
  // the root made above.
  windows.NormalPanels = {normal.root};
  AddTrigger(buttons, "OpenNormal").OnClick(windows, [&windows] { windows.OpenNormalPanel("Normal"); });

  AddBookShell(canvas, buttons, windows);

  const WindowParts scroll = AddScrollFrame(canvas, "Scroll", "Scroll");
  // The scroll has a close method of its own, while the dialog and the book share CloseAnyPanel.
  scroll.close.OnClick(windows, &TestWindows::CloseScrollPanel);
  windows.ScrollPanel = scroll.root;
  // The scroll's panel is a single label inside its body, named to match what "OpenScroll" asks
  // for.
  windows.ScrollPanels = {AddLabel(scroll.body, "MissionDesc", Style::paperBody).Named("MissionDesc")};
  AddTrigger(buttons, "OpenScroll").OnClick(windows, [&windows] { windows.OpenScrollPanel("MissionDesc"); });

  const Node chapter = AddRow(page).Height(160);
  AddTrigger(chapter, "ChapterIn").OnClick(windows, &TestWindows::ChapterIn);
  AddTrigger(chapter, "ChapterOut").OnClick(windows, &TestWindows::ChapterOut);
  const Node fight = AddCard(chapter).Size(560, 150).Row();
  windows.OnScreen = fight.Add<Animator>("menu-chapter");
  windows.FightLabel = AddLabel(fight, "FightLabel", Style::button).Named("FightLabel");
  windows.EnergyCost = AddAmount(fight, "icons/energy", "5").Named("EnergyCost").Hidden();
}

void AddModals(Node canvas, Node page) {
  TestModals& modals = canvas.Add<TestModals>();
  modals.UICamera = canvas.Add<BlurSource>();
  // Starts switched off; TestModals keeps hold of it through UICamera.
  modals.UICamera->SetEnabled(false);
  modals.Tint = AddTint(canvas, "ModalTint", true);
  // Ties the tint's blur to the source on this canvas. The tint was made with blur on, so its
  // Backdrop is already there to be pointed at it.
  modals.Tint->Require<Backdrop>().source = modals.UICamera;
  const WindowParts modal = AddModal(canvas, "Modal", "Modal");
  AddIcon(modal.body, "icons/info", 110);
  modal.close.OnClick(modals, &TestModals::Close);
  modals.Modal = modal.root;
  modals.ModalPanels = {modal.root};
  AddTrigger(page, "OpenModal").OnClick(modals, &TestModals::OpenModal);
}

// The builder runs when the template is used, not here, and it keeps only the pointer. The icon
// must therefore outlive the template, as a string literal does.
Template Emblem(const char* icon) {
  return {"Emblem", [icon](Object& emblem) {
            AddIcon(Node(emblem).Size(240), icon).Fill();
            emblem.Add<Animator>("pop");
          }};
}

void AddTally(Node row, Sprite icon, int step) {
  const Node tally = AddAmount(row, icon, "0").Width(180);
  TestEndStat& stat = tally.Add<TestEndStat>();
  // Stored and renamed in one go: the label that AddAmount made is "Figure" afterwards, no longer
  // "Label".
  stat.countText = tally["Label"].Named("Figure");
  stat.multiplier = step;
  tally.Add<Animator>("result-counter");
}

// Two groups share the page and begin in opposite states: the main one hidden, the end one shown
// with its four buttons. "Again" hides the first and shows the second.
void AddResult(Node page) {
  TestWinScreen& screen = page.Add<TestWinScreen>();
  const Node main = AddRow(page).Hidden(), end = AddColumn(page, 30);
  screen.MainCanvas = main;
  screen.EndCanvas = end;
  // Captures the two nodes by value, since the locals are gone when the click comes.
  AddTrigger(main, "Again").OnClick([main, end] {
    main->SetActive(false);
    end->SetActive(true);
  });
  const Node buttons = AddRow(end);
  screen.WinBtn = AddTrigger(buttons, "WinBtn");
  screen.LoseBtn = AddTrigger(buttons, "LoseBtn");
  screen.EndBtn = AddTrigger(buttons, "EndBtn");
  screen.QuitBtn = AddTrigger(buttons, "QuitBtn");
  screen.TestContainer = AddColumn(end, 30).Named("TestContainer");
  screen.WinEmblem = Emblem("icons/crown");
  screen.LoseEmblem = Emblem("icons/skull");
  screen.EndEmblem = Emblem("icons/flag");
  screen.GeneralInfo = {"GeneralInfo", [](Object& info) {
                          // Only the first call turns the object into a row; the second tally
                          // joins that same row. The multipliers are 1 for gold and 30 for
                          // experience.
                          AddTally(Node(info).Row(40), "icons/gold", 1);
                          AddTally(info, "icons/experience", 30);
                        }};
}

// Pairs each button with a label that starts hidden, in the order of the names. The button row is
// made before the card, so it stands above it.
std::vector<TestUI::Choice> AddChoices(Node page, const std::vector<std::string>& names) {
  const Node buttons = AddRow(page), shown = AddCard(page).Row().Grow();
  std::vector<TestUI::Choice> choices;
  for (const std::string& name : names) {
    choices.push_back({AddTrigger(buttons, name), AddLabel(shown, name + " page", Style::title).Hidden()});
  }
  return choices;
}

// The two sets are separate, each with its own buttons and card, so a page and a popup have room
// to show at the same time.
void AddSidePanel(Node page) {
  TestUI& ui = page.Add<TestUI>();
  ui.Pages = AddChoices(page, {"Objectives", "EmptyTile", "Castle", "Tower", "Waves"});
  ui.Popups = AddChoices(page, {"Mining", "Demolish", "Upgrade", "Skill", "Spell"});
}

void AddRoutines(Node page) {
  TestCoroutine& routines = page.Add<TestCoroutine>();
  const Node buttons = AddRow(page);
  AddTrigger(buttons, "StartCor1").OnClick(routines, &TestCoroutine::StartCor1);
  AddTrigger(buttons, "StopCor1").OnClick(routines, &TestCoroutine::StopCor1);
  AddTrigger(buttons, "StartCor2").OnClick(routines, &TestCoroutine::StartCor2);
  AddTrigger(buttons, "StopCor2").OnClick(routines, &TestCoroutine::StopCor2);

  const Node list = AddColumn(page);
  // The component sits on the list, which is still empty here; the objectives become its children
  // just below.
  AddTrigger(buttons, "PlayAnimations").OnClick(list.Add<TestMissionAnim>(), &TestMissionAnim::PlayAnimations);
  for (const std::string number : {"1", "2", "3", "4"}) {
    const Node objective = AddStrip(list).Named("Objective" + number).Width(700);
    AddAmount(objective, "icons/flag", "Objective " + number);
    objective.Add<Animator>("prototypes/objective");
  }
}

void AddMotion(Node page) {
  // Below `field` a unit is one of the world's.
  constexpr float kUnit = 80;
  // Scaling the field lets positions be small world-like numbers: the hunter's {-8, -4} lands 640
  // to the left and 320 down, at 80 to the unit.
  const Node field = AddPoint(AddBox(page).Grow(), "Field");
  field->localScale = Vec2(kUnit);
  const auto addMover = [field](const char* icon) {
    const Node mover = AddIcon(field, icon, 80).At(Align::centre);
    // Undoes the field's scale for the picture itself: 80 × 1/80 = 1, so an icon of 80 still shows
    // at 80. Without it the icon would be 80 times too large.
    mover->localScale = Vec2(1 / kUnit);
    return mover;
  };
  const Node quarry = addMover("icons/skull");
  quarry.Add<TestTarget>().speed = 2;
  addMover("icons/gem").Add<TestTarget>().speed = 3;

  const Node hunter = addMover("icons/swords");
  hunter->localPosition = {-8, -4};
  hunter.Add<TestFollow>().speed = 4;
  Test_Aim& aim = hunter.Add<Test_Aim>();
  aim.target = quarry;
  // Sits under the hunter, whose scale has already cancelled the field's, so the circle's 360 is
  // in the canvas's own units.
  aim.center = AddPoint(hunter, "Center");
  aim.circle = AddImage(*aim.center, "ui/circle").Size(360).At(Align::centre).Tint(Palette::bad.WithAlpha(0.5f));
  aim.circle->fill = Image::Fill::radial;
  // A radial fill of 0 draws nothing, so the circle stays unseen until the amount is raised.
  aim.circle->fillAmount = 0;
}

void AddArsenal(Node page) {
  ArsenalTest& arsenal = page.Add<ArsenalTest>();
  // The two tabs stand for opposite states, and the second starts hidden, so just one of them
  // shows at first.
  arsenal.SummaryTab = AddTrigger(page, "OnSelect").OnClick(arsenal, &ArsenalTest::OnSelect);
  arsenal.DetailsTab = AddTrigger(page, "OnDeselect").OnClick(arsenal, &ArsenalTest::OnDeselect).Hidden();
  const Node carousel = AddScrollRow(page, 60).Height(560);
  arsenal.ScrollParent = carousel.Get<ScrollView>();
  arsenal.TowerContainer = carousel["Content"].Pad(100);
  for (const std::string tower : {"archer", "ballista", "mortar", "frost", "flame"}) {
    Animator& preview =
        AddIcon(carousel["Content"], "towers/" + tower + "/preview", 340).Add<Animator>("prototypes/preview");
    // Both extra layers start without weight, so at first they add nothing to the preview's pose.
    preview.SetLayerWeight(ArsenalTest::kSelectionLayer, 0);
    preview.SetLayerWeight(ArsenalTest::kFadeLayer, 0);
  }
  arsenal.PopupContainer = AddLabel(page, "PopupContainer", Style::heading).Hidden();
}

}  // namespace

void BuildPrototypesScene(Object& scene) {
  scene.AddChild("Camera").Add<Camera>();
  const Node canvas = AddCanvas(scene, "Prototypes");
  const Node board = AddBoard(canvas).Fill();
  const Node tabs = AddTabs(board);
  // Tabs appear in the order of these calls. The first tab made is the one that is on, so
  // "Windows" shows at the start and ShowWithTab hides every later page.
  const auto addPage = [=](const std::string& name) {
    const Node page = AddColumn(board, 24).Pad(24).Grow();
    ShowWithTab(AddTab(tabs, name).Named(name + "Tab"), page);
    return page;
  };

  const Node windows = addPage("Windows");
  AddWindowShell(canvas, windows);
  AddModals(canvas, windows);
  AddResult(addPage("Result"));
  AddSidePanel(addPage("SidePanel"));
  AddRoutines(addPage("Routines"));
  AddMotion(addPage("Motion"));
  AddArsenal(addPage("Arsenal"));
}

}  // namespace wk
