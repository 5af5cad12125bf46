#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace wk {

class TextTables;

// Answers with the game's texts in the player's language. As a component it refreshes them all after a login.
class LocalizationManager : public Component {
 public:
  using Method = Signal<>;

  static inline Method OnLocalizationChanged;
  static TextTables dictionary;

  // Loads the tables unless they are loaded.
  static void Read();
  // A text that is missing is a fault of the game's, logged once; the key stands in for it.
  static std::string Localize(std::string_view category, std::string_view key, std::string_view langKey);

  static const std::string& Language();
  static void SetLanguage(std::string lang);
  static std::string GetSystemLang();

  void OnEnable() override;
  void Start() override { Read(); }
};

// Loads the tables as early as it can.
class Localizer : public Component {
 public:
  static inline Handle<Localizer> instance;

  void Awake() override;
};

// A mark in a text, and what stands in its place.
struct Placeholder {
  Placeholder(std::string_view markText, std::string text) : mark(markText), value(std::move(text)) {}
  Placeholder(std::string_view markText, int number) : mark(markText), value(std::to_string(number)) {}
  Placeholder(std::string_view markText, float number);

  std::string_view mark;
  std::string value;
};

// Replaces every mark. A value is never searched for marks itself, so a player's name is safe to put in.
std::string FillPlaceholders(std::string_view text, std::initializer_list<Placeholder> placeholders);

// The text in the player's language: `Localize("Modals", "23", {{"<Name>", name}, {"<percent>", 15}})`.
std::string Localize(std::string_view category, std::string_view key,
                     std::initializer_list<Placeholder> placeholders = {});

}  // namespace wk
