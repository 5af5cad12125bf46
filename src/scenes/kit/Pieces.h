#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "scenes/kit/Node.h"
#include "scenes/kit/Style.h"

// Texts, pictures, surfaces and readouts. Names in quotes are parts: `bar["Fill"]`.
namespace wk {

// What a label says: {"Category", "key"} follows the player's language, a plain text stays, and {} is for a
// component to fill in.
struct Words {
  std::string category;
  std::string text;

  Words() = default;
  Words(const char* plain) : text(plain) {}
  Words(std::string plain) : text(std::move(plain)) {}
  Words(std::string category, std::string key) : category(std::move(category)), text(std::move(key)) {}
};

Node AddLabel(Node parent, Words words = {}, const Style& style = Style::body);
// A gilt "Label" with a rule running on to the right.
Node AddHeading(Node parent, Words words);
// As wide as its "Label" needs.
Node AddRibbon(Node parent, Words words, float height = 116, Sprite cloth = "ui/ribbon");
Node AddDivider(Node parent, Sprite rule = "ui/divider");

// Stretched over its box, or sliced if the sprite is.
Node AddImage(Node parent, Sprite sprite = {});
// Keeps its shape inside a square.
Node AddIcon(Node parent, Sprite sprite = {}, float size = 52);
// Covers its parent, cropped to keep its shape.
Node AddCover(Node parent, Sprite sprite = {});
// At its own size, with its pivot on a place measured from its parent's centre.
Node AddStanding(Node parent, Sprite sprite, Vec2 place = {0, 0});
// An effect of content/particles that plays around such a place whenever it is shown.
Node AddParticleImage(Node parent, std::string name, std::string_view effect, Vec2 place = {0, 0});
// Light added behind a prize or a flame.
Node AddGlow(Node parent, float size, Color color = Palette::highlight, Sprite shape = "ui/glow");
// A faint print on parchment. Add it before the words.
Node AddWatermark(Node parent, Sprite picture, float size);
// The yellow "Selection" around its parent. Add it before what it must not cover.
Node AddHalo(Node parent);

// Surfaces are padded columns that stop touches; .Row() and .Pad() change that.
Node AddPanel(Node parent);  // gilt edge
Node AddCard(Node parent);   // plain edge
Node AddParchment(Node parent);
Node AddTooltip(Node parent);
// These three are rows.
Node AddStrip(Node parent);  // one line of a list
Node AddWell(Node parent);   // sunken, for numbers
Node AddPaperWell(Node parent);
// A sunken stone wall for trees and maps. Things go into "Inside", under the edge's shadow.
Node AddStoneBoard(Node parent);
// The beam along the top of the screen, a row.
Node AddTopBar(Node parent);

// "Icon" and "Label" side by side: a price, a stat, a condition.
Node AddAmount(Node parent, Sprite icon = {}, Words words = {}, const Style& style = Style::number);
// "Label" in a well with "Icon" over its left end, as on the top bar.
Node AddCounter(Node parent, Sprite icon, Words words = {});
// "Fill" (set its fillAmount) and "Label".
Node AddBar(Node parent, Sprite fill = "ui/bar-blue", Words words = {});
// A red count, "Label", on its parent's upper right corner.
Node AddBadge(Node parent, Words words = {});
// One image a level, as its children.
Node AddPips(Node parent, int count, int filled = 0);
// An item: "Back" and "Rim" (tint both by quality), "Icon" and the count, "Label".
Node AddCell(Node parent, Sprite icon = {}, Color quality = Palette::completed, Words count = {}, float size = 128);
// A round face: "Icon" within "Rim".
Node AddPortrait(Node parent, Sprite face = {}, float size = 136);
// "Back" and "Icon" within "Rim".
Node AddPicture(Node parent, Sprite subject = {}, Sprite back = {});
// A picture with its name on a "Plate" ("Label") and a hidden "Selection": a building, a tower, a science.
Node AddTile(Node parent, Sprite subject = {}, Words name = {}, Sprite back = {});
// An arrow through points measured from its parent's centre: a UiLine with a "Tip".
Node AddArrow(Node parent, std::vector<Vec2> points);

}  // namespace wk
