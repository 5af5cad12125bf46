/*
 * Indents JSON text, keeping its key order; malformed text throws.
 */
#include "online/JSONHelper.h"

#include <nlohmann/json.hpp>

namespace wk {

std::string JSONHelper::Indented(const std::string& json) { return nlohmann::ordered_json::parse(json).dump(2); }

}  // namespace wk
