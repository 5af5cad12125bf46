/*
 * Builds the whole menu scene. AddMenu makes the canvas, the manager, the links and the empty
 * layers, and returns them as a Menu; BuildMenuScene adds the camera and passes that Menu to each
 * builder, which fills its own layers. Siblings are drawn in the order they are added, so the
 * order of the layers decides what covers what.
 */
#include "scenes/menu/MenuScene.h"

#include "campaign/BookPanel.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "frame/InputGate.h"
#include "scenes/CanvasOrder.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/menu/MenuWindows.h"
#include "scenes/tutorial/Tutorial.h"

namespace wk {
namespace {

Node AddLayer(Node canvas, std::string name) { return AddBox(canvas, std::move(name)).Fill(); }

// Returns the book's body.
Node AddMenuBook(Node canvas, MenuManager& manager) {
  const BookParts book = AddBook(canvas, "Book");
  book.close.OnClick(manager, &MenuManager::ClosePanels);
  book.root.Add<BookPanel>().RecolorObjects = {book.frame["Cover"]};
  // Whatever is beside the book closes it, a window that is still open beneath it too.
  book.root.OnClick(manager, &MenuManager::ClosePanels).Get<Button>().showsPress = false;
  // Only the root goes to the manager here; the pages inside join BookPanels later, through
  // Menu::BookPages.
  manager.BookPanel = book.root;
  manager.BookColors = {Color::Hex(0x3F74C0), Color::Hex(0xB8402F), Color::Hex(0x4C9448)};
  return book.body;
}

// Returns the scroll's body. Its pages bring their own titles.
Node AddMenuScroll(Node canvas, MenuManager& manager) {
  const WindowParts scroll = AddScrollFrame(canvas, "Scroll", {});
  scroll.title.Hidden();
  scroll.close.OnClick(manager, &MenuManager::CloseScrollPanel);
  const Node shade = AddScreenCover(scroll.root, "Shade");
  shade.Add<Backdrop>().color = Palette::dim;
  shade.OnClick(manager, &MenuManager::CloseScrollPanel).Get<Button>().showsPress = false;
  // The shade was added after the scroll's own parts and would cover them and take their taps. As
  // the first child it lies behind them.
  shade->SetSiblingIndex(0);
  manager.ScrollPanel = scroll.root;
  return scroll.body;
}

Menu AddMenu(Object& scene) {
  const Node canvas = AddCanvas(scene, "MainMenu", 10);
  MenuManager& manager = canvas.Add<MenuManager>();
  MainMenuLinks& links = canvas.Add<MainMenuLinks>();

  // An animator forgets its flag when it is hidden, as the map view is while the castle shows.
  const Node mapHolder = AddLayer(canvas, "MapInterface");
  manager.menuInterfaceAnim = mapHolder.Add<Animator>("menu-chapter");
  // The inner layer is the one listed in menuObjects below, so the holder with the animator stays
  // active when the map view is hidden.
  const Node mapView = AddLayer(mapHolder, "MapView");
  const Node castleView = AddLayer(canvas, "CastleView").Hidden();
  // Lies over both views but under the windows and the header, so a tap beside a window closes it
  // while the header stays clear of the tint.
  manager.Tint = AddTint(canvas, "MenuTint").OnClick(manager, &MenuManager::ClosePanels);
  const Node windows = AddLayer(canvas, "Windows");
  const Node header = AddLayer(canvas, "Header");
  const Node bookBody = AddMenuBook(canvas, manager);
  const Node scrollBody = AddMenuScroll(canvas, manager);
  const Node front = AddLayer(canvas, "Front");
  // A canvas of its own gives modals and popups a separate drawing order.
  front.Add<Canvas>(CanvasOrder::menuModals);
  manager.modalTint = AddTint(front, "ModalTint", true);
  const Node modals = AddLayer(front, "Modals");
  const Node popups = AddLayer(front, "Popups");
  manager.eventSystem = AddLayer(canvas, "InputGate").Add<InputGate>();

  manager.menuObjects = {mapView};
  manager.castleObjects = {castleView};
  // This assignment replaces the list, so it must come before any window is registered, as each
  // one appends itself.
  links.panelsToCheckClosed = {manager.BookPanel, manager.ScrollPanel};
  links.sceneAnims = canvas.Add<Animator>("menu-entrance");
  // Filled by position, in the order of Menu's members. Most of them are plain nodes, so two
  // swapped names would still compile and put windows into the wrong layer.
  return {manager, links, canvas, mapView, castleView, windows, header, bookBody, scrollBody, modals, popups};
}

}  // namespace

void BuildMenuScene(Object& scene) {
  const Menu menu = AddMenu(scene);
  Object& camera = scene.AddChild("Camera");
  menu.links.mainCamera = camera.Add<Camera>();
  menu.manager.UICamera = camera.Add<BlurSource>();
  menu.manager.UICamera->SetEnabled(false);

  AddCampaignMap(scene, menu);
  AddTown(menu);
  AddChapterInterface(menu);
  AddMenuHeader(menu);
  // Must come before the windows, which look up their buttons by name to claim them.
  AddMenuButtons(menu);
  AddMenuWindows(menu);
  // Comes last, when all the builders above have added their nodes.
  MarkMenuTargets(scene);
}

}  // namespace wk
