/*
 * Builds the frames of whole windows from a few shared layers. AddWindowRoot makes the hidden root
 * with its animation and sounds, AddOak or AddParchment the visible box, and Furnish adds the
 * body, the title and the close button to oak windows. The scroll and the book set up these parts
 * themselves. Tints are animated roots too, but carry a Backdrop and a silent Button in place of a
 * frame.
 */
#include "scenes/kit/Frames.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Preload.h"
#include "frame/PanelAudioLink.h"
#include "frame/TranslucentSourceSetter.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Escape.h"

namespace wk {
namespace {

using PanelType = PanelAudioLink::PanelType;

// The root covers its whole parent, so the clips act on the window as one piece; the CanvasGroup
// lets them fade it together.
Node AddAnimatedRoot(Node parent, std::string name, const std::string& clipSet) {
  const Node root = AddBox(parent, std::move(name)).Fill().Hidden();
  root.Add<CanvasGroup>();
  root.Add<Animator>(clipSet);
  return root;
}

Node AddWindowRoot(Node parent, std::string name, const std::string& clipSet, PanelType sounds) {
  const Node root = AddAnimatedRoot(parent, std::move(name), clipSet);
  root.Add<PanelAudioLink>(sounds);
  return root;
}

// Negative margins let the shadow reach out past the frame, furthest at the bottom.
Node AddShadow(Node parent) { return AddImage(parent, "ui/shadow").Fill({-32, -26, -38, -44}); }

// The layers are drawn in the order they are added: shadow, boards, rails. The boards stop 12
// short of the edge, so the rails cover where they end.
Node AddOak(Node parent, Sprite rails) {
  const Node oak = AddColumn(parent).Solid();
  AddShadow(oak);
  AddImage(oak, "ui/boards").Fill(12).Get<Image>().fit = Image::Fit::tile;
  AddImage(oak, rails).Fill();
  return oak;
}

Node AddClose(Node frame, Vec2 shift) {
  // Named "Close" in place of the "close" that AddRoundButton takes from the icon. Every frame
  // that uses this helper can also be closed with Escape.
  const Node close = AddRoundButton(frame, "icons/close", Face::fight, 112).Named("Close");
  return BindToEscape(close.CentredAt(Align::top_right, shift));
}

// The ribbon and the close button come after the body, so they lie over it. The top padding makes
// room for the ribbon, which is centred 14 below the frame's edge: in a dialog it reaches 14 + 116
// / 2 = 72 down, within the padding of 80.
WindowParts Furnish(Node root, Node frame, Words title, Margins padding, float ribbonHeight) {
  frame.Named("Frame").Pad(padding);
  const Node body = AddColumn(frame, 16).Named("Body").Grow();
  const Node ribbon = AddRibbon(frame, std::move(title), ribbonHeight).CentredAt(Align::top, {0, -14});
  return {root, frame, body, ribbon["Label"].Named("Title"), AddClose(frame, {-26, -24})};
}

}  // namespace

WindowParts AddWindow(Node parent, std::string name, Words title) {
  const Node root = AddWindowRoot(parent, std::move(name), "window", PanelType::fullscreen);
  // Quietens the scraps of the scene that show around the frame.
  AddBox(root, "Shade").Fill(-400).Add<Backdrop>().color = Palette::dim;
  return Furnish(root, AddOak(root, "ui/frame").Fill({34, 128, 34, 18}), std::move(title), {52, 68, 52, 48}, 116);
}

WindowParts AddDialog(Node parent, std::string name, Words title, Vec2 size) {
  const Node root = AddWindowRoot(parent, std::move(name), "window", PanelType::panel);
  const Node frame = AddOak(root, "ui/frame").Size(size.x, size.y).At(Align::centre, {0, -24});
  return Furnish(root, frame, std::move(title), {60, 80, 60, 54}, 116);
}

WindowParts AddModal(Node parent, std::string name, Words title, float width) {
  const Node root = AddWindowRoot(parent, std::move(name), "window", PanelType::modal_question);
  // Only the width is set, so the height follows the contents.
  const WindowParts modal =
      Furnish(root, AddOak(root, "ui/frame-small").Width(width), std::move(title), {64, 84, 64, 50}, 100);
  modal.body.Column(28, Align::centre);
  // Keeps a long title away from the close button: at the default width of 920 the ribbon stops at
  // 750.
  modal.frame["Ribbon"].MaxWidth(width - 170);
  return modal;
}

WindowParts AddScrollFrame(Node parent, std::string name, Words title, Vec2 size) {
  const Node root = AddWindowRoot(parent, std::move(name), "scroll", PanelType::scroll);
  const Node frame = AddParchment(root).Named("Frame").Size(size.x, size.y).At(Align::centre, {0, -24});
  frame.Pad({72, 62, 72, 60});
  const Node heading = AddLabel(frame, std::move(title), Style::paperTitle).Named("Title");
  const Node body = AddColumn(frame, 16).Named("Body").Grow();
  // The rolls are wider than the parchment by 46 on each side. The close button is added after
  // them, so they do not cover it.
  for (const Vec2 edge : {Align::top, Align::bottom}) AddImage(frame, "ui/scroll-roll").Along(edge, 52, {-46, -16});
  return {root, frame, body, heading, AddClose(frame, {-4, -16})};
}

BookParts AddBook(Node parent, std::string name) {
  const Sprite pages = "ui/open-book";
  // Placed beside the book and not in its root, which is hidden, so the large picture can load
  // before the book is first opened.
  AddBox(parent, "Preload").Add<Preload>(pages);
  const Node root = AddWindowRoot(parent, std::move(name), "book", PanelType::book);
  const Node frame = AddBox(root, "Frame").Size(1600, 900).At(Align::centre, {0, -40}).Solid();
  AddImage(frame, "ui/book-cover").Named("Cover").Fill().Tint(Palette::paperHeading);
  AddImage(frame, pages).Fill();
  const Node body = AddBox(frame, "Body").Fill({116, 72, 116, 110});
  return {root, frame, body, AddClose(frame, {-30, -44})};
}

PageParts AddPages(Node bookBody, std::string name) {
  const Node root = AddRow(bookBody, 120).Named(std::move(name)).Fill().Hidden();
  return {root, AddColumn(root).Named("LeftPage").Grow(), AddColumn(root).Named("RightPage").Grow()};
}

Node AddTint(Node parent, std::string name, bool blur) {
  const Node tint = AddAnimatedRoot(parent, std::move(name), "fade");
  Backdrop& backdrop = tint.Add<Backdrop>();
  backdrop.color = Palette::dim;
  backdrop.blur = blur;
  // The setter is added only when the tint is made with blur, and works on this tint's own
  // Backdrop.
  if (blur) tint.Add<TranslucentSourceSetter>().translucentImage = backdrop;
  Button& button = tint.Add<Button>();
  button.showsPress = button.greysOut = false;
  return tint;
}

Node AddOverlayTint(Node parent, std::string name) {
  const Node tint = AddTint(parent, std::move(name));
  // Turns the blur on by hand after making a plain tint. Passing true to AddTint would also add
  // the TranslucentSourceSetter, and the blur would no longer be fixed.
  tint.Get<Backdrop>().blur = true;
  return tint;
}

Node AddBoard(Node parent) { return AddOak(parent, "ui/frame-plain").Named("Board").Pad(36); }

}  // namespace wk
