#include "online/JSONHelper.h"

#include <nlohmann/json.hpp>

namespace wk {

std::string JSONHelper::Indented(const std::string& json) { return nlohmann::ordered_json::parse(json).dump(2); }

void JSONHelper::ReadEachField(std::string_view json, const Shape& shape, void* record, const Skipped& skipped) {
  // No deeper than the records' own reader goes.
  constexpr int kDeepest = 64;
  bool tooDeep = false;
  const auto shallow = [&tooDeep](int depth, auto, const auto&) { return !(tooDeep |= depth > kDeepest); };
  const auto object = nlohmann::ordered_json::parse(json, shallow, /*allow_exceptions=*/false);
  if (tooDeep || !object.is_object()) return skipped("", "it is no JSON object");

  for (const Shape::Field& field : shape.fields) {
    const auto found = object.find(field.name);
    if (found == object.end()) {
      skipped(field.name, "it is missing");
      continue;
    }
    try {
      ReadJson(found->dump(), field.shape(), static_cast<char*>(record) + field.offset, JsonMode::lenient);
    } catch (const std::exception& error) {
      skipped(field.name, error.what());
    }
  }
}

}  // namespace wk
