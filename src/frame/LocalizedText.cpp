/*
 * Writes translated strings into the Text or Dropdown on the component's own object, when it is
 * enabled and again whenever the language changes.
 */
#include "frame/LocalizedText.h"

#include "engine/core/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"

namespace wk {

void LocalizedText::Refresh() { Owner().Require<Text>().text = Localize(Category, Key); }

void LocalizedText::OnEnable() {
  // One missing text must not keep the others in the old language.
  Listen(LocalizationManager::OnLocalizationChanged, [this] { Guarded(Owner(), [this] { Refresh(); }); });
  Refresh();
}

void LocalizedDropdown::Refresh() {
  // The list is built in full and then replaced, in the order of LocalizationKeys, so an option's
  // index means the same in every language.
  std::vector<std::string> options;
  for (const std::string& key : LocalizationKeys) options.push_back(Localize(Category, key));
  Owner().Require<Dropdown>().options = std::move(options);
}

void LocalizedDropdown::OnEnable() {
  Listen(LocalizationManager::OnLocalizationChanged, &LocalizedDropdown::Refresh);
  Refresh();
}

}  // namespace wk
