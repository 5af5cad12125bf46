#pragma once

#include "online/PlayerProfile.h"
#include "online/protocol/RatingRecords.h"

namespace wk {

// Another player's profile, on the scroll.
class OtherProfileManager : public Component {
 public:
  // Set by whoever opens it.
  OtherPlayerProfileData data;

  AvatarView portrait;
  Handle<Text> nicknameText, ID_Text, order_Text, companyPointsText, warPointsText;
  TitleView companyLeague, warLeague;

  void UpdatePanel() const;

  void OnEnable() override { UpdatePanel(); }
};

}  // namespace wk
