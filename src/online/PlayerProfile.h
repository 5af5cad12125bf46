#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace wk {

class Image;
class Text;
struct LeagueData;

// A league's crest and name.
struct TitleView {
  Handle<Text> name;
  Handle<Image> icon, iconGlow;

  void Show(const LeagueData& league) const;
};

// A player's face within its frame.
struct AvatarView {
  Handle<Image> avatar, frame;

  void Show(int avatarID, int frameID) const;
};

// How far the campaign has come in one season.
class SeasonItem : public Component {
 public:
  Handle<Text> seasonName, seaconScore;
  Handle<Object> seasonProgresObj;
  Handle<Image> seasonProgresBar;
};

// The player's own page of the book.
class PlayerProfile : public Component {
 public:
  static inline Handle<PlayerProfile> instance;

  Handle<Text> nickname, ID;
  AvatarView portrait;
  TitleView title, scienceTitle, buildTitle;
  std::vector<Handle<SeasonItem>> seasonItems;
  Sprite inProgresSprite, completedSprite;
  Color inProgresColor, completedColor;

  void SetupWindow();
  void UpdatePlayerPersonality();
  void CopyPlayerID_ToClipboard() const;

  void Awake() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowSeason(SeasonItem& item, int season) const;
};

}  // namespace wk
