/*
 * Builds the ready-made parts of a window from boxes, images and labels, and names them so that
 * callers can reach them with []. Each piece joins its parent at once and comes back as a Node, so
 * the caller may replace the sizes, margins and names given here. Children are added from back to
 * front: backdrop, picture, then rim or words. Those placed with Fill or At stay out of their
 * parent's row, which lets a background share a piece with labels that the row arranges.
 */
#include "scenes/kit/Pieces.h"

#include "engine/particles/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LocalizedText.h"

namespace wk {
namespace {

Node Fitted(Node image, Image::Fit fit) {
  image.Get<Image>().fit = fit;
  return image;
}

// Column and padding land in one LayoutGroup, so AddStrip and the wells can call Row on the result
// and keep their padding.
Node AddSurface(Node parent, std::string name, Sprite sprite, Margins padding) {
  return AddImage(parent, sprite).Named(std::move(name)).Column().Pad(padding).Solid();
}

}  // namespace

Node AddLabel(Node parent, Words words, const Style& style) {
  return parent->AddChild("Label", [&](Object& label) {
    label.Add<Box>();
    Text& text = label.Add<Text>();
    text.style = style.text;
    text.color = style.color;
    // Without a category the text is written at once, and empty words leave the label blank. With
    // one, the text is left to LocalizedText, which gets the category and the key.
    if (words.category.empty()) {
      text.text = words.text;
    } else {
      label.Add<LocalizedText>(words.category, words.text);
    }
  });
}

Node AddHeading(Node parent, Words words) {
  const Node row = AddRow(parent, 14).Named("Heading");
  AddLabel(row, std::move(words), Style::heading);
  AddImage(row, "ui/line").Height(4).Grow();
  return row;
}

Node AddRibbon(Node parent, Words words, float height, Sprite cloth) {
  // The measures below are for a height of 116 and shrink or grow with it. A height of 58 halves
  // them: at least 260 wide, 55 of padding at the sides and a font size of 27.
  const float scale = height / 116;
  const Node ribbon = AddImage(parent, cloth).Named("Ribbon").Height(height).MinWidth(520 * scale);
  ribbon.Row().Pad({110 * scale, 0, 110 * scale, 22 * scale});
  AddLabel(ribbon, std::move(words), Style::title).FontSize(RoundToInt(54 * scale));
  return ribbon;
}

Node AddDivider(Node parent, Sprite rule) { return AddImage(parent, rule).Named("Divider").Size(400, 18); }

Node AddImage(Node parent, Sprite sprite) {
  const Node node = AddBox(parent, "Image");
  node.Add<Image>().sprite = sprite;
  return node;
}

Node AddIcon(Node parent, Sprite sprite, float size) {
  return Fitted(AddImage(parent, sprite), Image::Fit::keep_aspect).Named("Icon").Size(size);
}

Node AddCover(Node parent, Sprite sprite) {
  return Fitted(AddImage(parent, sprite), Image::Fit::cover).Named("Back").Fill();
}

Node AddStanding(Node parent, Sprite sprite, Vec2 place) {
  const Node image = AddImage(parent, sprite).Size(sprite.Size().x, sprite.Size().y).At(Align::centre, place);
  // Turns the sprite's pivot into a share of its size: (50, 0) in a sprite of 100 by 200 gives
  // (0.5, 0). It follows At so that this pivot is the one that stays.
  image.Get<Box>().pivot = sprite.Pivot() / sprite.Size();
  return image;
}

Node AddParticleImage(Node parent, std::string name, std::string_view effect, Vec2 place) {
  const Node point = AddPoint(parent, std::move(name), place);
  point.Add<ParticleImage>(effect);
  return point;
}

Node AddGlow(Node parent, float size, Color color, Sprite shape) {
  const Node glow = AddImage(parent, shape).Named("Glow").Size(size).At(Align::centre).Tint(color);
  glow.Get<Image>().blend = Blend::additive;
  return glow;
}

Node AddWatermark(Node parent, Sprite picture, float size) {
  return AddIcon(parent, picture, size).Named("Watermark").At(Align::centre).Tint(Palette::completed.WithAlpha(0.11f));
}

// Negative margins push the edges outwards, so the halo is 56 wider and higher than its parent.
Node AddHalo(Node parent) { return AddImage(parent, "ui/halo").Named("Selection").Fill(-28); }

Node AddPanel(Node parent) { return AddSurface(parent, "Panel", "ui/panel", 24); }
Node AddCard(Node parent) { return AddSurface(parent, "Card", "ui/card", 22); }
Node AddParchment(Node parent) { return AddSurface(parent, "Parchment", "ui/parchment", 48); }
Node AddTooltip(Node parent) { return AddSurface(parent, "Tooltip", "ui/tooltip", {28, 22}); }
Node AddStrip(Node parent) { return AddSurface(parent, "Strip", "ui/row", {22, 12}).Row(16, Align::left); }
Node AddWell(Node parent) { return AddSurface(parent, "Well", "ui/well", {20, 10}).Row(32); }
Node AddPaperWell(Node parent) { return AddSurface(parent, "Well", "ui/well-paper", {20, 10}).Row(32); }

Node AddStoneBoard(Node parent) {
  const Node board = AddBox(parent, "Board").Solid();
  Fitted(AddImage(board, "ui/stone-wall"), Image::Fit::tile).Fill(7);
  // Added before the frame, so whatever is put inside later still lies beneath the frame's shadow.
  // The mask cuts it off at the same 7 where the wall ends.
  AddBox(board, "Inside").Fill(7).Add<Mask>();
  AddImage(board, "ui/inset-frame").Fill();
  return board;
}

Node AddTopBar(Node parent) {
  const Node bar = AddBox(parent, "TopBar").Along(Align::top, 80).Row(14, Align::left).Pad({16, 0, 24, 6}).Solid();
  // The picture hangs 24 below the bar and 8 past its sides. Being out of the row, it changes
  // neither the bar's height of 80 nor the place of its children.
  AddImage(bar, "ui/top-bar").Fill({-8, 0, -8, -24});
  return bar;
}

Node AddAmount(Node parent, Sprite icon, Words words, const Style& style) {
  const Node row = AddRow(parent, 8).Named("Amount");
  // The icon follows the lettering: a text size of 32 gives an icon of 51.2.
  AddIcon(row, icon, style.text.size * 1.6f);
  AddLabel(row, std::move(words), style).Aligned(Align::left);
  return row;
}

Node AddCounter(Node parent, Sprite icon, Words words) {
  // Only the label is arranged by this row. The left padding of 68 clears the icon, which is 62
  // wide, and the well starts at 24 so that the icon sticks out of its left end.
  const Node counter = AddRow(parent, 0, Align::right).Named("Counter").Height(48).MinWidth(132).Pad({68, 0, 16, 0});
  AddImage(counter, "ui/well").Fill({24, 0, 0, 0});
  AddIcon(counter, icon, 62).At(Align::left);
  AddLabel(counter, std::move(words), Style::number);
  return counter;
}

Node AddBar(Node parent, Sprite fill, Words words) {
  const Node bar = AddImage(parent, "ui/bar-trough").Named("Bar").Height(36);
  // A horizontal fill lets fillAmount cut the picture short instead of squeezing it.
  AddImage(bar, fill).Named("Fill").Fill(4).Get<Image>().fill = Image::Fill::horizontal;
  AddLabel(bar, std::move(words), Style::label).Fill({12, 0});
  return bar;
}

Node AddBadge(Node parent, Words words) {
  // The least width equals the height, so a single digit keeps the badge as wide as it is high,
  // and longer counts widen it. At that width its centre, 14 left of the corner, lets it reach 8
  // past the parent's right edge.
  const Node badge = AddImage(parent, "ui/badge").Named("Badge").Height(44).MinWidth(44).Row().Pad({13, 0});
  AddLabel(badge, std::move(words), Style::label).FontSize(26);
  return badge.CentredAt(Align::top_right, {-14, -14});
}

Node AddPips(Node parent, int count, int filled) {
  const Node row = AddImage(parent, "ui/well").Named("Pips").Height(36).Row(0).Pad({10, 0});
  // A filled count above the number of pips shows them all full; zero or less shows them all
  // empty.
  for (int i = 0; i < count; ++i) AddIcon(row, i < filled ? "ui/pip-full" : "ui/pip-empty", 28).Named("Pip");
  return row;
}

Node AddCell(Node parent, Sprite icon, Color quality, Words count, float size) {
  const Node cell = AddBox(parent, "Cell").Size(size);
  AddImage(cell, "ui/cell-backdrop").Named("Back").Fill().Tint(quality);
  // Fill replaces the icon's own size with a margin that follows the cell: 17.92 on each side for
  // a cell of 128.
  AddIcon(cell, icon).Fill(size * 0.14f);
  AddImage(cell, "ui/cell-frame").Named("Rim").Fill().Tint(quality);
  AddLabel(cell, std::move(count), Style::number).Along(Align::bottom, 36, {15, 10}).Aligned(Align::right);
  return cell;
}

Node AddPortrait(Node parent, Sprite face, float size) {
  const Node portrait = AddImage(parent, "ui/portrait-backdrop").Named("Portrait").Size(size);
  AddIcon(portrait, face).Fill(size * 0.1f);
  AddImage(portrait, "ui/portrait-frame").Named("Rim").Fill();
  return portrait;
}

Node AddPicture(Node parent, Sprite subject, Sprite back) {
  const Node picture = AddBox(parent, "Picture");
  AddCover(picture, back).Fill(8);
  AddIcon(picture, subject).Fill(12);
  AddImage(picture, "ui/card-frame").Named("Rim").Fill();
  return picture;
}

Node AddTile(Node parent, Sprite subject, Words name, Sprite back) {
  const Node tile = AddBox(parent, "Tile").Size(224, 184);
  // Comes first so that the picture and the plate cover its middle. The second Fill replaces the
  // margins from AddHalo, with less reach at the bottom.
  AddHalo(tile).Fill({-28, -28, -28, -8}).Hidden();
  // The picture ends 20 above the tile's bottom and the plate is 52 high, so they overlap by 32.
  // The icon's bottom margin of 26 lifts it to 46, leaving little of it behind the plate.
  AddPicture(tile, subject, back).Fill({0, 0, 0, 20})["Icon"].Fill({12, 10, 12, 26});
  const Node plate = AddImage(tile, "ui/plate").Named("Plate").Along(Align::bottom, 52, {6, 0});
  AddLabel(plate, std::move(name), Style::name).Fill({14, 0, 14, 2});
  return tile;
}

Node AddArrow(Node parent, std::vector<Vec2> points) {
  constexpr float kTipLength = 18;
  const Node arrow = AddBox(parent, "Arrow").Fill();
  // An arrow needs two points or more: with fewer the index wraps round and at() throws.
  const Vec2 before = points.at(points.size() - 2);
  // Pulls the end back to make room for the head. From (0, 0) to (100, 0), the line stops at (82,
  // 0) and the tip is centred there.
  points.back() = MoveTowards(points.back(), before, kTipLength);
  const Node tip = AddImage(arrow, "ui/link-head").Named("Tip").At(Align::centre, points.back());
  tip->localRotation = AngleOf(points.back() - before);

  UiLine& line = arrow.Add<UiLine>();
  line.sprite = "ui/link";
  line.width = 16;
  line.cornerRadius = 28;
  // Moved last, because the tip's place and angle are read from the points above.
  line.points = std::move(points);
  return arrow;
}

}  // namespace wk
