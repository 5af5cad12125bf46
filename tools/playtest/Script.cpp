/*
 * Runs a playtest from text. RunLine splits a line into a command name and words, finds the name
 * in kCommands, checks the number of words and calls the row's function with a Call. RunScript
 * does this line by line and puts the line's number and text before any error. ScriptHelp prints
 * the same table, so a new row is at once runnable and documented.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <sstream>

#include "devtools/DeveloperActions.h"
#include "engine/input/Input.h"
#include "playtest/Accounts.h"
#include "playtest/Playtest.h"
#include "playtest/Pupil.h"
#include "playtest/bot/Bot.h"
#include "playtest/monkey/Monkey.h"
#include "state/config/ContentLoader.h"
#include "state/config/Settings.h"
#include "tutorial/TutorialManager.h"

namespace wk {
namespace {

// One command as it was written, and what it acts on.
struct Call {
  // Both references are borrowed from RunScript's caller, and a Call lasts for one line.
  Playtest& game;
  std::ostream& output;
  std::vector<std::string> words;

  bool Has(std::size_t index) const { return index < words.size(); }
  // The whole word must be a plain number. "12s", "-3", "+5", "inf" and "nan" are refused, while
  // "2.5" and "1e3" pass. Fractions get through, so callers that need an integer round or cut
  // them.
  double Number(std::size_t index) const {
    const std::string& word = words.at(index);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number) || number < 0) {
      throw PlaytestError(fmt::format("'{}' is not a number from 0 up", word));
    }
    return number;
  }
  Vec2 Point(std::size_t index) const { return {Number(index), Number(index + 1)}; }
};

struct Command {
  std::string_view name;
  std::string_view arguments;
  // Both limits are inclusive and are checked before `run` is called. A command may therefore read
  // its first `fewest` words freely, but must ask Has about the optional ones.
  std::size_t fewest, most;
  std::string_view help;
  void (*run)(const Call&);
};

void PressKey(const Call& call) {
  static constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"escape", Key::escape}, {"enter", Key::enter}, {"backspace", Key::backspace}};
  const auto key = std::ranges::find(kKeys, call.words[0], [](const auto& entry) { return entry.first; });
  if (key == std::end(kKeys)) throw PlaytestError("there is no such key");
  Input::Get().PressKey(key->second);
  // Input has merely been told of the key so far; this frame lets the game respond to it.
  call.game.Frame();
}

void Follow(const Call& call) {
  FollowTutorial(call.game, [&] {
    const TutorialManager& tutorial = *TutorialManager::instance;
    // Called before the step is answered, so the picture still shows what it offers. Prefix "a"
    // with pack 3 and step 7 gives "a-03-07.png". Without a prefix no pictures are written.
    if (call.Has(0)) call.game.Shot(fmt::format("{}-{:02}-{}.png", call.words[0], tutorial.curPack, tutorial.curItem));
  });
}

void StartMission(const Call& call) {
  const Settings& settings = BakedSettings();
  // The word is tried as an id first and as a number second, so an id made of digits would win. A
  // word that is neither fails in Number.
  const MissionSetting* mission = settings.catalog.Find<MissionSetting>(call.words[0]);
  if (!mission) {
    const double number = call.Number(0);
    // Tested before the cast and the subtraction, since 0 would otherwise wrap round to a huge
    // index. Mission 1 is index 0, and 2.7 is cut to mission 2.
    if (number < 1 || number > settings.missions.size()) {
      throw PlaytestError(fmt::format("the campaign's missions are 1 to {}", settings.missions.size()));
    }
    mission = settings.missions[static_cast<std::size_t>(number) - 1];
  }
  const double difficulty = call.Has(1) ? call.Number(1) : 0;
  // Number has already refused negatives, and the cast below cuts fractions, so 1.9 plays
  // difficulty 1.
  if (difficulty >= kDifficultyCount) throw PlaytestError("the difficulties are 0, 1 and 2");
  call.game.StartMission(*mission, static_cast<int>(difficulty));
}

void Autoplay(const Call& call) {
  if (call.Has(0) && call.words[0] != "idle") throw PlaytestError("expected: autoplay [idle]");
  // "lose" also stands for a battle that the bot did not finish within its time limit.
  call.output << (PlayBattle(call.game, {.idle = call.Has(0)}) ? "win\n" : "lose\n");
}

void Do(const Call& call) {
  call.game.UntilReady();
  // The first word names the action and the rest are its arguments, at most three by the table's
  // limit.
  DeveloperAction::Run(call.words[0], {call.words.begin() + 1, call.words.end()});
  call.game.Frame();
}

// Rows appear in the help in this order. For `tap`, the number of words decides the meaning: two
// are read as X and Y, so a text with a blank must be quoted, or `tap Play now` fails because
// "Play" is no number.
constexpr Command kCommands[] = {
    {"tap", "TARGET | X Y", 1, 2, "taps an object's name, its text or Parent/Child; fails if it stays covered for 3 s",
     [](const Call& c) { c.Has(1) ? c.game.Tap(c.Point(0)) : c.game.Tap(c.words[0]); }},
    {"drag", "X Y X Y", 4, 4, "drags from one pixel to another; y runs down, as in a screenshot",
     [](const Call& c) { c.game.Drag(c.Point(0), c.Point(2)); }},
    {"type", "TEXT", 1, 1, "types into the field that was tapped", [](const Call& c) { c.game.Type(c.words[0]); }},
    {"key", "escape|enter|backspace", 1, 1, "presses a key", PressKey},
    {"wait", "S", 1, 1, "runs frames for S seconds", [](const Call& c) { c.game.Wait(c.Number(0)); }},
    {"until", "TARGET [S]", 1, 2, "runs frames until TARGET can be seen, for 30 or S seconds at most",
     [](const Call& c) { c.game.Until(c.words[0], c.Has(1) ? c.Number(1) : 30); }},
    {"skip", "S", 1, 1, "moves the wall clock on, as if the game had been away",
     [](const Call& c) { c.game.Skip(c.Number(0)); }},
    {"quit", "", 0, 0, "closes the game", [](const Call& c) { c.game.Quit(); }},
    {"restart", "", 0, 0, "starts the game again on the same data", [](const Call& c) { c.game.Restart(); }},
    {"scene", "NAME", 1, 1, "once logged in, goes straight to a scene, with the tutorial off",
     [](const Call& c) {
       // SkipTutorial does not wait by itself, and LoadScene would wait too late, after the
       // lessons had been marked.
       c.game.UntilReady();
       c.game.SkipTutorial();
       c.game.LoadScene(c.words[0]);
     }},
    {"mission", "N|ID [DIFFICULTY]", 1, 2, "goes straight into campaign mission N, from 1, with the tutorial off",
     StartMission},
    {"follow", "[PREFIX]", 0, 1,
     "taps through the running lesson or story; writes PREFIX-<pack>-<step>.png of each step", Follow},
    {"autoplay", "[idle]", 0, 1, "the bot plays this battle out (idle: builds nothing) and prints win or lose",
     Autoplay},
    {"do", "ACTION [ARGUMENTS]", 1, 4, "once logged in, runs one of the developer actions below", Do},
    {"monkey", "N", 1, 1, "N random taps, drags, waits and focus changes, with checks; restarts a game that quits",
     [](const Call& c) { PlayAtRandom(c.game, RoundToInt(c.Number(0)), c.output); }},
    {"advance", "N", 1, 1, "makes a new account that of a player who has won N missions, and restarts",
     [](const Call& c) { AdvanceAccount(c.game, RoundToInt(c.Number(0))); }},
    {"mark", "", 0, 0, "raises the energy cap by one; prints the account and the cap once the backend has answered",
     [](const Call& c) { c.output << MarkAccount(c.game) << '\n'; }},
    {"tree", "", 0, 0, "prints what is visible; * marks what takes taps",
     [](const Call& c) { c.output << c.game.Tree(); }},
    {"shot", "FILE", 1, 1, "writes a PNG", [](const Call& c) { c.game.Shot(c.words[0]); }},
};

void RunLine(Playtest& game, const std::string& line, std::ostream& output) {
  std::istringstream reader(line);
  std::string name;
  // Reading a name fails on a blank line. A '#' counts at the start of the first word; further on
  // it is part of an ordinary argument.
  if (!(reader >> name) || name.starts_with('#')) return;
  Call call{game, output};
  // Text in double quotes becomes one word without its quotes: `tap "Play now"` has one argument,
  // `tap Play now` two.
  for (std::string word; reader >> std::quoted(word);) call.words.push_back(word);

  const auto command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw PlaytestError("there is no such command");
  if (call.words.size() < command->fewest || call.words.size() > command->most) {
    throw PlaytestError(fmt::format("expected: {} {} (quote what has blanks)", name, command->arguments));
  }
  command->run(call);
}

}  // namespace

void RunScript(Playtest& game, std::istream& script, std::ostream& output) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    // Counts blank and comment lines too, so the number in an error matches the script as an
    // editor shows it.
    ++number;
    try {
      RunLine(game, line, output);
    } catch (const std::exception& error) {
      // Drops the indentation from the message. A line that fails holds at least a command name,
      // so there is a character to find.
      line.erase(0, line.find_first_not_of(' '));
      throw PlaytestError(fmt::format("line {}: {}: {}", number, line, error.what()));
    }
    // Whoever reads the output sees a command's result before the next one, which may run for
    // long, begins.
    output.flush();
  }
}

std::string ScriptHelp() {
  std::string help = "Commands:\n";
  for (const Command& command : kCommands) {
    // The inner format joins name and arguments so that the outer one can pad them as a unit.
    // "drag X Y X Y" has 12 characters and gets 16 blanks, and the help texts line up.
    help += fmt::format("  {:28}{}\n", fmt::format("{} {}", command.name, command.arguments), command.help);
  }
  help += "\nDeveloper actions:\n";
  for (const DeveloperAction& action : DeveloperAction::All()) {
    help += fmt::format("  {} {}\n", action.name, action.arguments);
  }
  return help;
}

}  // namespace wk
