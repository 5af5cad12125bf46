/*
 * Reads records from JSON and YAML and compares them, mostly by writing them back as JSON. The
 * records below are listed field by field in macros, which give the names and the order used in
 * the text. Whole reads throw RecordError at the first misfit, while ReadEachField() keeps the
 * given value of a field that does not fit and reports the field's path.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/records/Json.h"
#include "engine/records/OrderedMap.h"
#include "engine/records/Yaml.h"

namespace wk {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// The gap tells values from positions: JSON holds the number 5 and refuses 1, while YAML takes the
// names.
enum class Mood { calm, angry = 5 };
WK_ENUM(Mood, calm, angry)

struct Pet {
  int age = 3;
  std::string name;
};
WK_RECORD(Pet, age, name)

struct Keeper : Pet {
  bool awake = false;
  float speed = 0.4f;
  std::int64_t ticks = 0;
  Mood mood = Mood::calm;
  Vec2 home{0, 0};
  Color coat;
  std::array<int, 2> hours{};
  std::optional<int> badge;
  std::vector<Pet> pets;
  // Keeps the order of insertion, so that 9 is written before 2; a sorted map would not give the
  // same text back.
  OrderedMap<int, int> keys;
};
WK_DERIVED_RECORD(Keeper, Pet, awake, speed, ticks, mood, home, coat, hours, badge, pets, keys)

struct Den {
  // Unlike the defaults of Pet, so that a field that kept its value can be told from one that was
  // reset.
  Pet pet{.age = 9, .name = "Rex"};
  std::vector<int> bones{1, 2};
  std::map<int, int> keys{{1, 1}};
};
WK_RECORD(Den, pet, bones, keys)

TEST(Records, JsonKeepsEveryKindOfFieldInDeclarationOrder) {
  // The ticks exceed 2^53, so a detour through a double would change the last digit.
  const std::string text =
      R"({"age":7,"name":"Я \"x\"","awake":true,"speed":0.45,"ticks":638000000000000001,"mood":5,"home":[1.5,-2],)"
      R"("coat":"#102030ff","hours":[8,20],"badge":null,"pets":[{"age":1,"name":""}],"keys":{"9":1,"2":0}})";
  const auto keeper = ReadJson<Keeper>(text, JsonMode::strict);
  EXPECT_EQ(keeper.mood, Mood::angry);
  EXPECT_EQ(keeper.keys.at(9), 1);
  EXPECT_EQ(WriteJson(keeper), text);
}

TEST(Records, OnlyLenientJsonFillsGapsWithDefaults) {
  // A missing field, a null, a null document and an empty text: lenient reading leaves age at its
  // default of 3 for each, and passes over the unknown key.
  for (const char* text : {R"({"name":"a","extra":1})", R"({"age":null,"name":"a"})", "null", ""}) {
    EXPECT_EQ(ReadJson<Pet>(text).age, 3) << text;
    EXPECT_THROW(ReadJson<Pet>(text, JsonMode::strict), RecordError) << text;
  }
  EXPECT_TRUE((ReadJson<std::map<int, Pet>>("").empty()));
}

TEST(Records, JsonRefusesWhatDoesNotFit) {
  // 2147483648 is one more than an int holds, 1e60 is beyond a float, and hours needs exactly two
  // numbers.
  for (const char* text :
       {R"({"age":1.7})", R"({"age":2147483648})", R"({"age":"1"})", R"({"name":1})", R"({"speed":1e60})",
        R"({"mood":1})", R"({"hours":[1]})", R"({"keys":{"x":1}})", "[]", "{"}) {
    EXPECT_THROW(ReadJson<Keeper>(text), RecordError) << text;
  }
  // Nesting this deep must end in an error and not exhaust the stack.
  EXPECT_THROW(ReadJson<Keeper>(std::string(100000, '[') + std::string(100000, ']')), RecordError);
}

// A damaged file costs the fields that do not fit, each whole, and of a record within, only its own fields. A field
// heard as missing is marked so.
TEST(Records, EachFieldThatDoesNotFitKeepsItsValueWhole) {
  const std::string deep = std::string(70, '[') + std::string(70, ']');
  const std::string deepest = std::string(100000, '[') + std::string(100000, ']');
  // The text to read, the Den expected from it as JSON, and the paths reported, in order. An empty
  // path stands for the whole text.
  struct Case {
    std::string text;
    std::string read;
    std::vector<std::string> skipped;
  };
  // In the first case the 3 in bones is dropped along with the "x", so [1,2] stays, whereas pet
  // takes its new name and keeps its age of 9. Further down, an escaped key still matches its
  // field, and of two equal keys the last counts, so the unreadable first one goes unreported.
  std::vector<Case> cases = {
      {R"({"pet":{"age":"x","name":"Tom"},"bones":[3,"x"],"keys":{"2":2,"x":3}})",
       R"({"pet":{"age":9,"name":"Tom"},"bones":[1,2],"keys":{"1":1}})",
       {"pet.age", "bones", "keys"}},
      {R"({"pet":null,"bones":null})",
       R"({"pet":{"age":9,"name":"Rex"},"bones":[1,2],"keys":{"1":1}})",
       {"pet", "bones", "keys missing"}},
      {R"({"pet":[1],"bones":[5],"keys":{},"extra":1})",
       R"({"pet":{"age":9,"name":"Rex"},"bones":[5],"keys":{}})",
       {"pet"}},
      {"[1]", R"({"pet":{"age":9,"name":"Rex"},"bones":[1,2],"keys":{"1":1}})", {""}},
      // Values that the parser will not take, in a text that has the grammar of an object: each costs its field alone.
      {R"({"pet":{"age":1e400,"name":"Tom"},"bones":)" + deep + R"(,"keys":{"2":"\ud800"}})",
       R"({"pet":{"age":9,"name":"Tom"},"bones":[1,2],"keys":{"1":1}})",
       {"pet.age", "bones", "keys"}},
      {R"({"p\u0065t":{"name":"Tom"},"bones":)" + deepest + R"(,"keys":{"2":"\ud800"},"keys":{"3":3},"x":"\udc00"})",
       R"({"pet":{"age":9,"name":"Tom"},"bones":[1,2],"keys":{"3":3}})",
       {"pet.age missing", "bones"}},
      {R"({"pet":{"age":1e400,"name":")"
       "\xff"
       R"("},"keys":{"2":2}})",
       R"({"pet":{"age":9,"name":"Rex"},"bones":[1,2],"keys":{"2":2}})",
       {"pet.age", "pet.name", "bones missing"}},
  };
  // Nor has any of these the grammar of an object, so that nothing of it is read.
  for (const char* text :
       {R"({"bones":1e400,})", R"({"bones":[1e400,,2]})", R"({"bones":[1e400}})",
        R"({"bones":1e400,"pet":{"age":-true}})", R"({"bones":1e400} x)", R"({"bones":"\x"})", R"({"bones":1e400)"}) {
    cases.push_back({text, WriteJson(Den()), {""}});
  }
  for (const auto& [text, read, skipped] : cases) {
    // Some texts run to 200,000 characters, too long for a failure message.
    const std::string_view shown = std::string_view(text).substr(0, 200);
    std::vector<std::string> heard;
    const Den den = ReadEachField(text, Den(), [&](std::string_view field, Skipped skip, std::string_view why) {
      EXPECT_FALSE(why.empty());
      heard.push_back(std::string(field) + (skip == Skipped::missing ? " missing" : ""));
    });
    EXPECT_EQ(WriteJson(den), read) << shown;
    EXPECT_EQ(heard, skipped) << shown;
  }
}

TEST(Records, YamlStatesOnlyWhatDiffers) {
  const auto keeper =
      ReadYaml<Keeper>("mood: angry\npets:\n  - &old {age: 9, name: Rex}\n  - {name: 66, <<: *old}\n", "f");
  EXPECT_EQ(keeper.mood, Mood::angry);
  EXPECT_EQ(keeper.speed, 0.4f);
  // A key stated beside the merge wins over the merged one, so the second pet takes just its age
  // from the first. An unquoted 66 is text here because the field is a string.
  EXPECT_EQ(WriteJson(keeper.pets), R"([{"age":9,"name":"Rex"},{"age":9,"name":"66"}])");
}

TEST(Records, YamlMistakesNameTheirFileAndLine) {
  const std::pair<const char*, const char*> mistakes[] = {
      {"agee: 1", "agee: unknown key"}, {"name: b", "name: repeated key"}, {"age: 010", "whole number"},
      {"age: '1'", "whole number"},     {"mood: 5", "one of calm, angry"}, {"coat: #ffffff", "expected a value"},
      {"pets: [{age: x}]", "not 'x'"},  {"awake: yes", "true or false"},   {"age: a: b", "illegal map value"}};
  for (const auto& mistake : mistakes) {
    EXPECT_THAT([&] { ReadYaml<Keeper>(std::string("name: a\n") + mistake.first + "\n", "zoo.yaml"); },
                ThrowsMessage<RecordError>(AllOf(StartsWith("zoo.yaml:2: "), HasSubstr(mistake.second))));
  }
}

}  // namespace
}  // namespace wk
