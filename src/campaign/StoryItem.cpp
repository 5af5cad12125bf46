/*
 * Keeps a story row's background and lock in step with its Toggle and with whether the story is
 * available.
 */
#include "campaign/StoryItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace wk {

void StoryItem::Start() { Owner().Require<Toggle>().onValueChanged.Add(this, &StoryItem::UpdateLook); }

void StoryItem::SetValues(std::string name, bool available) {
  Name->text = std::move(name);
  interactable = available;
  UpdateLook();
}

void StoryItem::UpdateLook() {
  Toggle& toggle = Owner().Require<Toggle>();
  toggle.interactable = interactable;
  // Being unavailable outweighs being switched on, so a locked row does not look selected.
  Back->sprite = !interactable ? DisabledBack : toggle.IsOn() ? SelectedBack : DefaultBack;
  Lock->SetActive(!interactable);
}

}  // namespace wk
