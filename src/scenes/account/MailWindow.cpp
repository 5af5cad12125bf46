/*
 * Builds the mail window, where letters and news share one MailManager. On one side two tabs
 * switch between two lists in the same rack; beside them each kind has a sheet of its own for the
 * selected entry. The rows are not made here: both lists get BuildMailRow as their builder. Text
 * that comes with a letter or a news entry goes into labels made by AddVerbatim.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "online/MailManager.h"
#include "scenes/account/AccountParts.h"
#include "scenes/menu/MenuWindows.h"

namespace wk {
namespace {

// Makes a row for either list. The MailItem and the click are on the object itself, the visible
// parts on the strip inside it.
void BuildMailRow(Object& object) {
  const Node strip = AddStrip(Node(object).Row()).Height(112).Grow();
  MailItem& item = object.Add<MailItem>();
  Node(object).OnClick(item, &MailItem::SelectMail);
  item.back = AddImage(strip, "ui/rounded").Fill(4);
  // Both icons are in the row from the start, and the item has a reference to each, so a change of
  // state needs no rebuilding.
  item.unreadIcon = AddIcon(strip, "icons/mail", 68);
  item.readIcon = AddIcon(strip, "icons/scroll", 68);

  const Node words = AddColumn(strip, 0, Align::left).Grow();
  item.title = AddVerbatim(words, Style::name).Aligned(Align::left);
  const Node details = AddRow(words);
  item.underTitle = AddVerbatim(details, Style::label).Aligned(Align::left).Grow();
  item.sendDate = AddVerbatim(details, Style::label);
}

// Letter paper.
Node AddSheet(Node parent) {
  const Node paper = AddParchment(parent).Pad({60, 44}).Grow();
  AddWatermark(paper, "buildings/town-hall", 520).At(Align::centre, {0, -50});
  return paper;
}

// Returns the label inside the scroll list and not the list, because the label is what the manager
// writes to. A long text scrolls within the sheet, so it doesn't push away what stands below it.
Node AddLetterBody(Node paper) {
  return AddVerbatim(AddScrollList(paper).Grow()["Content"], Style::paperBody).FontSize(34).Aligned(Align::top_left);
}

Node AddLetterPane(Node parent, MailManager& mail) {
  const Node paper = AddSheet(parent);
  mail.mailTitleText = AddVerbatim(paper, Style::paperTitle).Named("Subject");
  AddDivider(paper, "ui/divider-paper");
  const Node from = AddRow(paper, 40);
  const Node sender = AddAmount(from, "icons/edit", {}, Style::paperLabel);
  const Node date = AddAmount(from, "icons/calendar", {}, Style::paperLabel);
  // The row and its label are handed over separately: the label takes the text, while the row also
  // holds the icon, so the two can be shown or hidden together.
  mail.mailSenderObj = sender;
  mail.mailSenderText = sender["Label"];
  mail.mailTimerObj = date;
  mail.mailTimerText = date["Label"];
  mail.mailText = AddLetterBody(paper);

  const Node footer = AddRow(paper, 20, Align::right);
  mail.rewardObj = AddAmount(footer, "icons/gift", {"Mail", "parcel"}, Style::paperLabel);
  mail.getRewardButton = AddSmallButton(footer, {"Mail", "collect"}, Face::confirm).OnClick([] {
    MenuManager::instance->ShowModalInfo(Localize("Mail", "no_parcels"));
  });
  mail.deleteMailButton = AddSmallButton(footer, {"Mail", "put_away"}, Face::plain, "icons/trash")
                              .Named("PutAway")
                              .OnClick(mail, &MailManager::DeleteSelectedMail);
  return paper;
}

Node AddNewsPane(Node parent, MailManager& mail) {
  const Node paper = AddSheet(parent);
  mail.updateTitleText = AddVerbatim(paper, Style::paperTitle).Named("Subject");
  mail.updateImage = AddCover(paper, "start/background");
  Box& picture = Box::Of(mail.updateImage->Owner());
  // Puts the cover into the sheet's layout, where it takes a band 200 high between the title and
  // the details.
  picture.ignoreLayout = false;
  picture.size = {kFit, 200};
  const Node details = AddRow(paper, 40);
  // The heading above says the same.
  mail.updateTypeText = AddVerbatim(details, Style::paperLabel).Hidden();
  mail.updateDateText = AddVerbatim(details, Style::paperLabel);
  mail.updateText = AddLetterBody(paper);
  return paper;
}

}  // namespace

void AddMail(const Menu& menu) {
  const WindowParts window = menu.Window("Mail", {"MainMenuInterface", "mail"});
  MailManager& mail = window.root.Add<MailManager>();
  mail.mailItemPref = mail.updateItemPref = {"Letter", BuildMailRow};
  mail.openTab = "ui/tab-on";
  mail.closedTab = "ui/tab-off";

  const Node lists = AddColumn(window.body.Row(22), 14).Width(680);
  const Node tabs = AddTabs(lists);
  const Node mailTab = AddPlainTab(tabs, "MailTab", {"Mail", "letters"}, "icons/mail");
  const Node newsTab = AddPlainTab(tabs, "NewsTab", {"Mail", "news"}, "icons/bell");
  // SelectTab needs an argument, so a lambda stands where other buttons pass a member function. It
  // refers to the manager on the window's root, not to a local copy.
  mail.mailTabImage = mailTab.OnClick(mail, [&mail] { mail.SelectTab("mail"); });
  mail.updateTabImage = newsTab.OnClick(mail, [&mail] { mail.SelectTab("update"); });
  // Lower than usual, to clear the ribbon's tail.
  const auto addBadge = [](Node tab) { return AddBadge(tab, "!").CentredAt(Align::top_right, {-14, -30}); };
  mail.hasNewMails = addBadge(mailTab);
  mail.hasNewUpdates = addBadge(newsTab);

  const Node rack = AddStoneBoard(lists).Grow()["Inside"];
  // Both lists fill the same rack with the same margins, so they would overlap if shown together.
  // The manager gets the root of each to switch them, and the "Content" of each as the parent for
  // its rows.
  const Node letters = AddScrollList(rack).Fill({20, 14, 6, 14}), news = AddScrollList(rack).Fill({20, 14, 6, 14});
  mail.mailRightObject = letters;
  mail.mailParent = letters["Content"];
  mail.updateRightObject = news;
  mail.updateParent = news["Content"];
  mail.readAllButton =
      AddSmallButton(lists, {"Mail", "read_all"}).Named("ReadAll").Width(340).OnClick(mail, &MailManager::ReadAllMails);

  // The body was made a row above, so the sheets stand beside the lists. Both grow in the same
  // place, and the manager gets their roots to show the one that fits the tab.
  mail.mailLeftObject = AddLetterPane(window.body, mail);
  mail.updateLeftObject = AddNewsPane(window.body, mail);
  menu.OpenWith("MailButton", "Mail");
}

}  // namespace wk
