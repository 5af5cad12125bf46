#pragma once

#include "online/PlayerProfile.h"
#include "scenes/kit/Kit.h"

// What the account's windows have in common.
namespace wk {

// A face in its frame; `view` is given its two images.
Node AddAvatar(Node parent, float size, AvatarView& view);
// A crest on parchment, with its name under a caption.
Node AddTitle(Node parent, Words caption, TitleView& view);
// A tab whose component swaps its image between "ui/tab-on" and "ui/tab-off".
Node AddPlainTab(Node tabs, std::string name, Words words, Sprite icon);
// For text that a player or a server wrote.
Node AddVerbatim(Node parent, const Style& style);

}  // namespace wk
