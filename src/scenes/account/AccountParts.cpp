/*
 * Small builders shared by the account's windows. Each returns the node it made, so that the
 * caller can name it, place it or make it clickable, while a view passed by reference receives the
 * images and labels that change later.
 */
#include "scenes/account/AccountParts.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wk {

Node AddAvatar(Node parent, float size, AvatarView& view) {
  const Node portrait = AddBox(parent, "Avatar").Size(size);
  AddImage(portrait, "ui/portrait-backdrop").Fill(size * 0.11f);
  // The insets are fractions of the size, so a portrait keeps its proportions: at 350 the backdrop
  // is set in by 38.5 and the face by about 53.
  view.avatar = AddIcon(portrait).Fill(size * 0.152f);
  view.frame = AddIcon(portrait).Fill();
  return portrait;
}

Node AddTitle(Node parent, Words caption, TitleView& view) {
  const Node row = AddPaperWell(parent).Row(20, Align::left);
  const Node crest = AddBox(row, "Crest").Size(118);
  view.iconGlow = AddGlow(crest, 134, Palette::highlight.WithAlpha(0.5f), {});
  view.iconGlow->fit = Image::Fit::keep_aspect;
  view.icon = AddIcon(crest).Fill();
  const Node words = AddColumn(row, 0, Align::left).Grow();
  AddLabel(words, std::move(caption), Style::paperLabel).Aligned(Align::left);
  view.name = AddLabel(words, {}, Style::paperHeading).FontSize(38).Aligned(Align::left);
  return row;
}

Node AddPlainTab(Node tabs, std::string name, Words words, Sprite icon) {
  const Node tab = AddImage(tabs, "ui/tab-off").Named(std::move(name)).Row(8).Grow().Pad({20, 8, 20, 0});
  tab.Add<Button>();
  AddIcon(tab, icon, 44);
  AddLabel(tab, std::move(words), Style::name);
  return tab;
}

Node AddVerbatim(Node parent, const Style& style) {
  const Node label = AddLabel(parent, {}, style);
  // With rich text off, markup in a name or a letter shows as plain characters and can't restyle
  // the label.
  label.Get<Text>().style.rich = false;
  return label;
}

}  // namespace wk
