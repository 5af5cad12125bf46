/*
 * Builds the settings dialog with its four tabs and pages, and connects every control to a
 * SettingManager on the dialog's root. AddSettingsWindow makes the manager first, because the page
 * builders store handles in it and bind its methods as handlers. The pages then fill in their own
 * share: sliders, languages and switches, the account's ids and login, the support links, and a
 * fixed activity text. Values such as percentages, ids and versions are left blank here for the
 * components to write. The overlay gets a handle to the manager and closes the dialog.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/MenuManager.h"
#include "frame/SingletoneCanvasManager.h"
#include "frame/ToggleSpriteSwap.h"
#include "online/LoginItem.h"
#include "online/SettingManager.h"
#include "scenes/account/AccountParts.h"
#include "scenes/overlay/Overlay.h"
#include "state/config/Deployment.h"

namespace wk {
namespace {

// The key is used twice: it names the row's object and picks the label's text. The label grows, so
// whatever the caller adds next ends up at the row's far end.
Node AddSettingRow(Node parent, const char* key, Sprite icon) {
  const Node row = AddStrip(parent).Named(key).Height(100);
  AddIcon(row, icon, 56);
  AddLabel(row, {"Setting", key}, Style::label).Aligned(Align::left).Wrap().Grow();
  return row;
}

void AddSliders(Node column, SettingManager& settings) {
  // Sets two handles per row: the percent label through the reference parameter, the slider
  // through the return value. For music these are musicVolumePercent and musicVolumeSlider, and
  // moving the slider calls OnMoveMusicVolume.
  const auto add = [&](const char* key, Sprite icon, Handle<Text>& percent, void (SettingManager::*moved)()) {
    const Node row = AddSettingRow(column, key, icon);
    const Node slider = AddSlider(row).Width(270);
    slider.Get<Slider>().onValueChanged.Add(&settings, moved);
    percent = AddLabel(row, {}, Style::number).Named("Percent").Width(84).Aligned(Align::right);
    return slider;
  };
  using Self = SettingManager;
  settings.effectVolumeSlider = add("effects", "icons/sound", settings.effectVolumePercent, &Self::OnMoveEffectVolume);
  settings.musicVolumeSlider = add("music", "icons/music", settings.musicVolumePercent, &Self::OnMoveMusicVolume);
  settings.baseZoomSlider = add("zoom", "icons/search", settings.baseZoomPercent, &Self::OnMoveBaseZoom);
}

void AddLanguages(Node column, SettingManager& settings) {
  // Has to be filled before the loop below, which makes one button per entry. A further language
  // needs only its entry here to get a button.
  settings.langDataList = {{"en", "English", "icons/language-en"}, {"ru", "Русский", "icons/language-ru"}};
  const Node card = AddCard(column).Column(14, Align::centre).Grow();
  const Node current = AddRow(card);
  AddLabel(current, {"Setting", "language"}, Style::heading);
  settings.langIcon = AddIcon(current, {}, 44);
  settings.langText = AddLabel(current, {}, Style::label);

  const Node choices = AddRow(card, 20);
  for (const SettingManager::LangData& language : settings.langDataList) {
    const Node choice = AddSmallButton(choices, {}, Face::plain, language.langIconSprite).Size(270, 84);
    // The handler has its own copy of the language code, so a click doesn't depend on the list
    // entry it came from. The code also names the button, as in "Language en".
    choice.Named("Language " + language.langIndex).OnClick(settings, [&settings, code = language.langIndex] {
      settings.ChangeLanguage(code);
    });
    LangButton& button = choice.Add<LangButton>();
    button.text = choice["Label"];
    button.icon = choice["Icon"];
    button.buttonImage = choice;
    button.button = choice;
    // Goes through the handle set on the line before, so the two can't be swapped.
    button.button->greysOut = false;
    button.buttonSelected = "ui/button-small-green";
    button.buttonDeselected = "ui/button-small-wood";
    settings.langButtonArray.emplace_back(button);
  }
}

Node AddSettingsPage(Node body, SettingManager& settings) {
  const Node page = AddRow(body, 20).Grow();
  const Node left = AddColumn(page, 10).Grow();
  AddSliders(left, settings);
  AddLanguages(left, settings);

  const Node right = AddColumn(page, 10).Width(600);
  settings.pushToggle = AddSwitch(AddSettingRow(right, "push", "icons/bell"));
  // The text keys and the fields differ in sense: hide_hints feeds battleIndicatorsToggle, and
  // no_personal_ads feeds adsToggle. Check how SettingManager reads them before relying on what
  // "on" means.
  settings.battleIndicatorsToggle = AddSwitch(AddSettingRow(right, "hide_hints", "icons/gold"));
  settings.fpsToggle = AddSwitch(AddSettingRow(right, "thirty_frames", "icons/energy"));
  settings.adsToggle = AddSwitch(AddSettingRow(right, "no_personal_ads", "icons/video"));
  AddSpring(right);
  settings.versionText = AddLabel(right, {}, Style::note).Aligned(Align::right);
  return page;
}

Node AddAccountPage(Node body, SettingManager& settings, SingletoneCanvasManager& overlay) {
  const Node page = AddColumn(body, 12).Grow();
  const Node who = AddRow(page, 28);
  settings.avatar = AddPortrait(who, {}, 210)["Icon"];
  const Node numbers = AddColumn(who, 10).Grow();
  // Takes a const member function, so the handler can't change the settings. The value is added
  // verbatim because it is an id, not a text looked up by key.
  const auto addCopyRow = [&](const char* key, Sprite icon, void (SettingManager::*copy)() const) {
    const Node row = AddSettingRow(numbers, key, icon);
    const Node value = AddVerbatim(row, Style::number);
    AddRoundButton(row, "icons/copy", Face::secondary, 80).OnClick(settings, copy);
    return value;
  };
  settings.playerID_text = addCopyRow("player_number", "icons/crown", &SettingManager::CopyPlayerID_ToClipboard);
  settings.playerAuthID_text = addCopyRow("identity", "icons/lock", &SettingManager::CopyPlayerAuthID_ToClipboard);

  const Node device = AddSettingRow(page, "device", "icons/home");
  // The row has its own LoginItem, and both of its buttons call the same Login. The buttons and
  // the check mark aren't hidden here; only the note below starts out hidden.
  LoginItem& item = device.Add<LoginItem>();
  item.detailsText = AddVerbatim(device, Style::label);
  item.selected = AddIcon(device, "icons/check");
  item.logInObj = AddSmallButton(device, {"Setting", "log_in"}).OnClick(item, &LoginItem::Login);
  item.loggedInObj =
      AddSmallButton(device, {"Setting", "log_in_again"}).Named("LogIn").Width(280).OnClick(item, &LoginItem::Login);
  settings.loginItems = {item};
  item.loggedInNote = AddLabel(page, {"Setting", "logged_in_again"}, Style::note)
                          .Named("LoggedIn")
                          .Tint(Palette::good)
                          .Aligned(Align::right)
                          .Hidden();

  AddLabel(page, {"Setting", "identity_warning"}, Style::note).Grow();
  AddSmallButton(AddRow(page, 0, Align::right), {"Setting", "delete"}, Face::fight, "icons/trash")
      .Named("DeleteAccount")
      .Width(380)
      .OnClick(overlay, [&overlay] {
        // The settings panel closes before the alert opens. MenuManager::instance is read at the
        // click, so it needn't be set while this window is being built.
        overlay.ClosePanel();
        MenuManager::instance->OpenModal("DeleteAccountAlert");
      });
  return page;
}

Node AddSupportPage(Node body, SettingManager& settings, const Deployment& deployment) {
  const Node page = AddColumn(body, 20, Align::centre).Grow();
  AddIcon(page, "start/logo").Size(560, 250);
  AddLabel(page, {"Setting", "support_text"});
  const Node links = AddRow(page, 24);
  for (const auto& [key, url] : {std::pair{"contact", deployment.supportLink}, {"privacy", deployment.privacyLink}}) {
    // A deployment that lacks one of the links gets no button for it; if it lacks both, the row
    // stays empty.
    if (url.empty()) continue;
    // The address is a copy, because the list of pairs that the loop runs over is gone by the time
    // of a click.
    AddSmallButton(links, {"Setting", key}).OnClick(settings, [&settings, address = url] {
      settings.OpenURL(address);
    });
  }
  settings.buildText = AddLabel(page, {}, Style::note);
  return page;
}

// Takes no SettingManager, unlike the other pages, as it has nothing to fill in later or to click.
Node AddActivityPage(Node body) {
  const Node page = AddColumn(body, 24, Align::centre).Grow();
  AddIcon(page, "icons/lock", 150);
  AddLabel(page, {"Setting", "activity_text"});
  return page;
}

}  // namespace

Node AddSettingsWindow(Node canvas, SingletoneCanvasManager& overlay, const Deployment& deployment) {
  const WindowParts window = AddDialog(canvas, "Settings", {"Setting", "title"}, {1440, kFit});
  window.close.OnClick(overlay, &SingletoneCanvasManager::ClosePanel);
  SettingManager& settings = window.root.Add<SettingManager>();
  overlay.settingManager = settings;

  const Node tabs = AddTabs(window.body);
  const auto addTab = [&](const char* name, const char* key, Sprite icon, void (SettingManager::*open)()) {
    return AddPlainTab(tabs, name, {"Setting", key}, icon).OnClick(settings, open);
  };
  settings.settingButtonImage = addTab("GameTab", "game", "icons/settings", &SettingManager::OpenSettingTab);
  settings.accountButtonImage = addTab("AccountTab", "account", "icons/crown", &SettingManager::OpenAccoutTab);
  settings.supportgButtonImage = addTab("SupportTab", "support", "icons/question", &SettingManager::OpenSupportTab);
  settings.activityButtonImage = addTab("ActivityTab", "activity", "icons/lock", &SettingManager::OpenActivityTab);
  // Reads the handle set just above, so the activity tab has to be added first. What is kept is
  // the tab's object, not its image.
  settings.lockedTab = settings.activityButtonImage->Owner();
  settings.tabs = {tabs};
  settings.activeButton = "ui/tab-on";
  settings.deactiveButton = "ui/tab-off";

  // All four pages go into this one column of fixed height, and none is hidden here. The handles
  // set below are what SettingManager has for switching between them, so a new page needs a
  // handle, a tab and an open method.
  const Node pages = AddColumn(window.body).Height(550);
  settings.settingTab = AddSettingsPage(pages, settings);
  settings.accountTab = AddAccountPage(pages, settings, overlay);
  settings.supportTab = AddSupportPage(pages, settings, deployment);
  settings.activityTab = AddActivityPage(pages);
  return window.root;
}

}  // namespace wk
