/*
 * Shared steps for windows whose state lives on the objects themselves. ShowWindow activates a
 * window, makes its group interactable and raises the animator's "enabled" flag. BeginClosing
 * undoes the last two but leaves the object active, so that the closing can be seen, and the
 * caller hides it later. IsClosing recognises that state in between.
 */
#include "frame/Windows.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Widget.h"
#include "frame/AudioManager.h"
#include "frame/PanelAudioLink.h"

namespace wk {

Object* FindWindow(const WindowList& windows, std::string_view name) {
  const auto found = std::ranges::find_if(windows, [name](const Handle<Object>& it) { return it->name == name; });
  return found == windows.end() ? nullptr : found->Get();
}

Object* FirstShown(const WindowList& windows) {
  const auto found = std::ranges::find_if(windows, [](const Handle<Object>& it) { return it->ActiveInHierarchy(); });
  return found == windows.end() ? nullptr : found->Get();
}

// The highest sibling index wins, whatever the order in the list; null when no window is showing.
Object* FrontShown(const WindowList& windows) {
  Object* front = nullptr;
  for (const Handle<Object>& window : windows) {
    if (window->ActiveInHierarchy() && (!front || window->SiblingIndex() > front->SiblingIndex())) front = window.Get();
  }
  return front;
}

void ShowWindow(Object& window) {
  window.SetActive(true);
  // Undoes what BeginClosing did, or a window shown again would ignore taps.
  if (auto* group = window.Get<CanvasGroup>()) group->interactable = true;
  if (auto* animator = window.Get<Animator>()) {
    animator->SetEnabled(true);
    animator->SetFlag("enabled", true);
  }
}

void BeginClosing(Object& window) {
  if (!window.ActiveInHierarchy()) return;
  if (auto* group = window.Get<CanvasGroup>()) group->interactable = false;
  if (auto* animator = window.Get<Animator>()) animator->SetFlag("enabled", false);
}

// Takes the handle by value, because the routine outlives the call that started it.
Routine CloseAndHide(Handle<Object> window, float seconds) {
  BeginClosing(*window);
  co_await Seconds(seconds);
  window->SetActive(false);
}

bool IsClosing(const Object& window) {
  if (!window.ActiveInHierarchy()) return false;
  // The group decides when there is one, otherwise the animator's flag. A window with neither
  // never counts as closing.
  if (const auto* group = window.Get<CanvasGroup>()) return !group->interactable;
  const auto* animator = window.Get<Animator>();
  return animator && !animator->Flag("enabled");
}

// Cuts short closings that are under way by hiding those windows at once; open ones are left
// alone.
void FinishClosing(const WindowList& windows) {
  for (const Handle<Object>& window : windows) {
    if (IsClosing(*window)) window->SetActive(false);
  }
}

bool BeginClosingShade(Object& shade, const Object& book, const WindowList& windows) {
  // A window already on its way out does not hold the shade.
  const auto staying = [](const Handle<Object>& window) { return window->ActiveInHierarchy() && !IsClosing(*window); };
  // Only a closing book can leave a window behind. With the book shut, the normal windows
  // themselves are closing, so the shade goes too.
  if (book.ActiveInHierarchy() && std::ranges::any_of(windows, staying)) return false;
  BeginClosing(shade);
  return true;
}

void TurnToPage(const WindowList& pages, std::string_view name) {
  // Exactly the pages of that name stay active; an unknown name hides them all.
  for (const Handle<Object>& page : pages) page->SetActive(page->name == name);
}

void PlayOpenSound(const Object& window) {
  // The window must carry a PanelAudioLink, which supplies both its sounds.
  AudioManager::instance->PlayEffectSound(window.Require<PanelAudioLink>().openSound());
}

void PlayCloseSound(const Object& window) {
  AudioManager::instance->PlayEffectSound(window.Require<PanelAudioLink>().closeSound());
}

}  // namespace wk
