/*
 * Walks over what the interface shows and collects one line for each blemish found. FindBlemishes
 * puts every shown object through the checks for text, spilling and idle buttons, and its control
 * through the check for the screen's edge. A second pass takes the controls of the open windows,
 * where one that has left the screen altogether counts as well. The checks only report, except
 * that DoesNothing briefly takes a handler off its button.
 */
#include "playtest/tour/Blemishes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "campaign/Chapter.h"
#include "campaign/MapScroll.h"
#include "engine/platform/Screen.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "frame/PlaySound.h"

namespace wk {
namespace {

// Lettering is set at 25 or more; a long word may cost it a little of that.
constexpr float kSmallestLettering = 22;
// Differences up to this size, as rounding may cause, are let pass for spills and cut edges alike.
constexpr float kSlack = 2;

// Looks for a `<` directly followed by a letter and closed later: "<name>" counts, "1 < 2 > 0"
// does not. The search for `>` comes first, so there is a character at open + 1 when it is read.
bool HasPlaceholder(std::string_view text) {
  for (auto open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
    if (text.find('>', open) != text.npos && std::isalpha(static_cast<unsigned char>(text[open + 1]))) return true;
  }
  return false;
}

// Gives the first fault alone, or an empty string. The text is stripped to plain text first, so
// that styling tags do not pass for placeholders.
std::string FaultOf(const Text& label) {
  const TextLayout& laid = label.Laid();
  if (laid.overflows) return "overflows";
  if (laid.lacksGlyph) return "lacks a glyph";
  if (HasPlaceholder(PlainText(label.text))) return "keeps a placeholder";
  if (laid.style.size < kSmallestLettering) return fmt::format("is too small at {:.0f}", laid.style.size);
  return {};
}

// By how much its children reach out of a row's ends, or out of a column's or grid's.
float Spill(Object& object) {
  const LayoutGroup* group = object.Get<LayoutGroup>();
  if (!group) return 0;
  const int axis = group->kind == LayoutGroup::Kind::row ? 0 : 1;
  const Rect room = Box::Of(object).LocalRect();
  float spill = 0;
  for (const auto& child : object.Children()) {
    const Box* box = child->Get<Box>();
    if (!child->ActiveSelf() || !box || box->ignoreLayout) continue;
    // In a room from 0 to 100, a child placed at 80 that reaches from -30 to 30 ends at 110 and
    // spills by 10. Starting from 0 keeps the result from going negative.
    const float place = child->layoutPosition[axis];
    spill = std::max({spill, room.min[axis] - place - box->LocalRect().min[axis],
                      place + box->LocalRect().max[axis] - room.max[axis]});
  }
  return spill;
}

// Making a sound is not an action, and a dimmer is there to swallow taps.
bool DoesNothing(Button& button) {
  const Object& object = button.Owner();
  // A class derived from Button may act without handlers, so only the plain type is judged.
  if (typeid(button) != typeid(Button) || !button.Usable() || object.Get<Backdrop>()) return false;
  PlaySound* sound = object.Get<PlaySound>();
  if (!sound || sound->type != PlaySound::Type::button) return !button.onClick.HasHandlers();
  // The sound's own handler is taken off for the question and put back, whatever the answer, or
  // the button would fall silent.
  button.onClick.Remove(sound, &PlaySound::DoPlaySound);
  const bool idle = !button.onClick.HasHandlers();
  button.onClick.Add(sound, &PlaySound::DoPlaySound);
  return idle;
}

bool MovesUnderTheFinger(const Object& object) {
  // Outside a chapter the map is dragged.
  const bool mapMoves = MapScroll::instance && !MapScroll::instance->isZoomed;
  // Starts at the parent, so a scroll view is not excused by its own scrolling.
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    if (above->Get<ScrollView>() || above->Get<Chapter>() || (mapMoves && above->Get<MapOverlay>())) return true;
  }
  return false;
}

bool LeavesTheScreen(const Control& control) {
  const Rect rect = control.OwnBox().ScreenRect(), screen = Screen::Get().Bounds();
  const bool isBackdrop = rect.Size().x >= screen.Size().x;
  // A button 100 wide with 5 beyond the edge has lost 5 and is reported; one with 1 beyond is not.
  // Anything as wide as the screen counts as a backdrop.
  const Vec2 lost = rect.Size() - rect.Intersection(screen).Size();
  return !isBackdrop && !MovesUnderTheFinger(control.Owner()) &&
         (!rect.Overlaps(screen) || lost.x > kSlack || lost.y > kSlack);
}

}  // namespace

std::vector<std::string> FindBlemishes(const WindowList& openWindows) {
  std::vector<std::string> found;
  const auto note = [&found](const Object& object, std::string_view what) {
    found.push_back(fmt::format("{} {}", object.Path(), what));
  };
  // Takes null, so that objects without a control can be passed straight in.
  const auto checkPlace = [&note](const Control* control) {
    if (control && control->Live() && LeavesTheScreen(*control)) note(control->Owner(), "lies off the screen");
  };

  for (const auto& [object, rect] : Ui::Get().AllShown()) {
    if (const Text* label = object->Get<Text>(); label && !label->text.empty()) {
      const std::string fault = FaultOf(*label);
      if (!fault.empty()) note(*object, fmt::format("{}: {}", fault, label->text));
    }
    if (const float spill = Spill(*object); spill > kSlack) note(*object, fmt::format("spills by {:.0f}", spill));
    if (Button* button = object->Get<Button>(); button && DoesNothing(*button)) note(*object, "has no action");
    checkPlace(object->Get<Control>());
  }
  // Shown controls of these windows are checked a second time, so one that the edge cuts can be
  // listed twice.
  for (const Handle<Object>& window : openWindows) {
    for (const Handle<Control>& control : window->AllInChildren<Control>()) checkPlace(control.Get());
  }
  return found;
}

}  // namespace wk
