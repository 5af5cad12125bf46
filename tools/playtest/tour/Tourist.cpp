/*
 * Moves through the game and records what each sight shows. Look, Visit and Browse all end in
 * Glance, which notes which registered windows are on screen and collects the blemishes. Findings
 * turns both records into lines of text.
 */
#include "playtest/tour/Tourist.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/PopupManager.h"
#include "battle/flow/UIManager.h"
#include "engine/ui/Button.h"
#include "frame/MenuManager.h"
#include "frame/SingletoneCanvasManager.h"
#include "playtest/Targets.h"
#include "playtest/tour/Blemishes.h"

namespace wk {
namespace {

// Those that the managers of this scene can show.
WindowList RegisteredWindows() {
  WindowList windows = SingletoneCanvasManager::instance->panels;
  const auto add = [&windows](const WindowList& more) { windows.insert(windows.end(), more.begin(), more.end()); };
  // A manager is null in scenes that lack it, so the list depends on the current scene.
  if (const auto menu = MenuManager::instance) {
    for (const auto* kind : {&menu->NormalPanels, &menu->BookPanels, &menu->ScrollPanels, &menu->ModalPanels})
      add(*kind);
  }
  if (const auto ui = UIManager::instance) {
    add({ui->winPanel, ui->losePanel, ui->endPanel, ui->ScrollPanel});
    add({ui->buildPanel, ui->towerPanel, ui->uniqueBuildingPanel, ui->castlePanel});
    add(PopupManager::instance->popup);
  }
  return windows;
}

}  // namespace

void Tourist::Tap(std::initializer_list<std::string_view> targets) {
  for (const std::string_view target : targets) {
    game.Tap(target);
    game.Wait(0.3);
  }
}

void Tourist::Look(const std::string& sight, double seconds) {
  game.Wait(seconds);
  Glance(sight);
  if (!album_.empty()) game.Shot(album_ / (prefix + sight + ".png"));
}

void Tourist::Visit(const std::string& sight, std::initializer_list<std::string_view> taps) {
  Tap(taps);
  Look(sight);
}

void Tourist::Glance(const std::string& sight) {
  // Set before drawing, so that if the frame throws, GiveUp names this sight.
  lastSight_ = prefix + sight;
  // Drawing is what finds a missing picture, and the frame after it reports that.
  game.Draw();
  game.Frame();
  const std::vector<Target> shown = AllTargets();
  WindowList open;
  for (const Handle<Object>& window : RegisteredWindows()) {
    const bool isShown = std::ranges::count(shown, window, &Target::object) > 0;
    // The first glance at a registered window creates its entry as false, and once true it stays
    // true: hidden, shown, hidden ends as seen.
    windowsSeen_[window->name] |= isShown;
    if (isShown) open.push_back(window);
  }
  // try_emplace keeps the first sight: a blemish met at "new-start" and again at "late-start"
  // stays under "new-start".
  for (std::string& blemish : FindBlemishes(open)) blemishes_.try_emplace(std::move(blemish), lastSight_);
}

void Tourist::Browse(std::string_view container) {
  game.Until(container);
  Browse(*FindTargets(container).front().object);
}

void Tourist::Browse(const Object& container) {
  for (const Handle<Button>& button : container.AllInChildren<Button>()) {
    // Checked right before each press, because an earlier press may have removed or disabled a
    // button gathered at the start.
    if (!button || !button->Live() || !button->Usable()) continue;
    const std::string sight = container.name + "/" + button->Owner().name;
    button->OnClick({});
    game.Frame();
    Glance(sight);
  }
}

void Tourist::GiveUp(std::string_view reason) {
  blemishes_[fmt::format("the tour cannot go on: {}", reason)] = lastSight_;
  // A tour cut short has not reached every window, so reporting the unseen ones would only bury
  // the real reason.
  windowsSeen_.clear();
  if (!album_.empty() && game.Running()) game.Shot(album_ / "stuck.png");
}

std::vector<std::string> Tourist::Findings() const {
  std::vector<std::string> findings;
  // The map sorts by blemish text, so lines do not follow the order of the tour.
  for (const auto& [blemish, sight] : blemishes_) findings.push_back(fmt::format("{}: {}", sight, blemish));
  for (const auto& [window, seen] : windowsSeen_) {
    if (!seen) findings.push_back(fmt::format("the tour never comes to '{}'", window));
  }
  return findings;
}

}  // namespace wk
