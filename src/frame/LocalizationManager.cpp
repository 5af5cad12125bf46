/*
 * Looks texts up in tables shared by the whole program and fills in their marks. The free Localize
 * asks Language for the player's choice, passes it to the static Localize, which loads the tables
 * if need be, and sends the result through FillPlaceholders. SetLanguage stores a choice in the
 * player's settings before it raises OnLocalizationChanged, so listeners already find the new
 * language.
 */
#include "frame/LocalizationManager.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Platform.h"
#include "frame/EventManager.h"
#include "state/DataManager.h"
#include "state/config/TextTables.h"

namespace wk {

TextTables LocalizationManager::dictionary;

void LocalizationManager::Read() {
  // Makes Read cheap enough to call at each lookup.
  if (!dictionary.Empty()) return;
  dictionary = TextTables::Load(ContentFiles::Baked());
  for (const std::string& problem : dictionary.Problems()) Log::Error("{}", problem);
}

// Texts are looked up inside handlers of the login, the scene loads and the frame: a lookup that failed would take the
// rest of such a call with it, and the game could be left on its logo.
std::string LocalizationManager::Localize(std::string_view category, std::string_view key, std::string_view langKey) {
  Read();
  try {
    return dictionary.Text(category, langKey, key);
  } catch (const std::out_of_range& missing) {
    static std::set<std::string, std::less<>> reported;
    // The insertion succeeds only for a new message, so a missing text that is asked for every
    // frame is logged once.
    if (reported.emplace(missing.what()).second) Log::Fault("{}", missing.what());
    return std::string(key);
  }
}

const std::string& LocalizationManager::Language() {
  // Static because a reference to its language is returned. It serves until DataManager exists.
  static const SettingData defaults;
  return (DataManager::instance ? DataManager::instance->settingData : defaults).language;
}

void LocalizationManager::SetLanguage(std::string lang) {
  DataManager::instance->settingData.language = std::move(lang);
  OnLocalizationChanged.Raise();
}

std::string LocalizationManager::GetSystemLang() {
  const std::string& language = Platform::Get().language;
  return language == "ru" || language == "uk" ? "ru" : "en";
}

void LocalizationManager::OnEnable() {
  // Sets the language to itself: the value stays, but the signal makes listeners read the texts
  // again.
  Listen(EventManager::OnLoggedIn, [] { SetLanguage(Language()); });
}

void Localizer::Awake() {
  if (ClaimPersistent(instance)) LocalizationManager::Read();
}

// FloatText is used because std::to_string would write 1.5 as "1.500000".
Placeholder::Placeholder(std::string_view markText, float number) : mark(markText), value(FloatText(number)) {}

std::string FillPlaceholders(std::string_view text, std::initializer_list<Placeholder> placeholders) {
  std::string filled;
  while (!text.empty()) {
    const auto found = std::ranges::find_if(placeholders, [&](const Placeholder& placeholder) {
      // An empty mark would match everywhere and remove nothing, so the loop would never end.
      return !placeholder.mark.empty() && text.starts_with(placeholder.mark);
    });
    // When one mark begins another, the one listed first wins.
    const bool marked = found != placeholders.end();
    // Unmarked text is copied byte by byte, which leaves multi-byte letters intact.
    filled += marked ? std::string_view(found->value) : text.substr(0, 1);
    text.remove_prefix(marked ? found->mark.size() : 1);
  }
  return filled;
}

std::string Localize(std::string_view category, std::string_view key, std::initializer_list<Placeholder> placeholders) {
  return FillPlaceholders(LocalizationManager::Localize(category, key, LocalizationManager::Language()), placeholders);
}

}  // namespace wk
