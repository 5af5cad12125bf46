/*
 * Builds the leagues page, with one card per entry in the league settings, and wires the war
 * button. Cards are made in settings order and pushed into ShowOwnLeague in that same order, so a
 * league's index finds both its data and its card. When the list is enabled, that component waits
 * a frame and then scrolls to the player's league.
 */
#include "campaign/CampanyLeagueDescription.h"
#include "campaign/WarButton.h"
#include "engine/ui/ScrollView.h"
#include "frame/LocalizationManager.h"
#include "frame/MenuManager.h"
#include "scenes/menu/MenuWindows.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// Sits on the list's scroll view, and opens it at the player's own league.
class ShowOwnLeague final : public Component {
 public:
  std::vector<Handle<Box>> cards;

 private:
  void OnEnable() override { StartRoutine(OnceUnfolded()); }

  Routine OnceUnfolded() {
    // The wait lets the cards take their places first; scrolling at once would go by positions not
    // yet worked out.
    co_await NextFrame();
    // A negative index, meaning no league to show, becomes 0: with -1 the list opens at the first
    // card.
    const int league = std::max(DataManager::instance->curCompanyLeagueIndex, 0);
    Owner().Require<ScrollView>().Show(*cards.at(league));
  }
};

Node AddLeagueCard(Node list, int index) {
  const Node well = AddColumn(list).Named("League" + std::to_string(index)).Column(0).Pad({24, 8});
  AddImage(well, "ui/well-paper").Fill().Tint(Color().WithAlpha(0.45f));
  CampanyLeagueDescription& card = well.Add<CampanyLeagueDescription>();
  card.leagueIndex = index;
  well.OnClick(card, &CampanyLeagueDescription::SelectItem).Get<Button>().showsPress = false;

  const Node head = AddRow(well, 20);
  card.titleIcon = AddIcon(head, {}, 96);
  card.titleText = AddLabel(head, {}, Style::paperHeading).Aligned(Align::left).Grow();
  const Node points = AddAmount(head, "icons/map", {}, Style::paperLabel).Width(190).Aligned(Align::left);
  card.expIcon = points["Icon"];
  card.expText = points["Label"].Named("Points");

  // The left padding of 116 is the title icon's 96 plus the row's gap of 20, so the details line
  // up with the title and not with the icon.
  const Node details = AddColumn(well, 4).Named("Details").Pad({116, 0, 0, 12});
  // The card holds the details as one object, so that they can be shown or hidden together.
  card.fullDescriptionObj = details;
  // The index must lie within the settings list; the loop in AddLeagues sees to that.
  const std::string& motto = DataManager::setting->companyLeagueDatas[index].description_key;
  AddLabel(details, {"Titles", motto}, Style::paperStory).Aligned(Align::left);
  card.descriptionText = AddLabel(details, {}, Style::paperLabel).Named("Odds").Aligned(Align::left);
  return well;
}

}  // namespace

void AddLeagues(const Menu& menu) {
  const Node page = menu.ScrollPage("Leagues");
  AddLabel(page, {"ScrollPanel", "leagues"}, Style::paperTitle);
  const Node list = AddScrollList(page);
  ShowOwnLeague& opening = list.Add<ShowOwnLeague>();
  for (int index = 0; index < std::ssize(DataManager::setting->companyLeagueDatas); ++index) {
    opening.cards.push_back(AddLeagueCard(list["Content"], index));
  }

  const Node war = menu.Opener("WarButton");
  war.OnClick(war.Add<WarButton>(), &WarButton::OpenWar);
}

}  // namespace wk
