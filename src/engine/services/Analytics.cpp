/*
 * Appends each event as a line of JSON, first moving a file that would grow too large out of the
 * way.
 */
#include "engine/services/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"

namespace wk {

void FileAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  namespace fs = std::filesystem;
  nlohmann::ordered_json event{{"time", static_cast<std::int64_t>(Time::Wall())}, {"event", name}};
  for (const Parameter& parameter : parameters) {
    std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
  }
  // Invalid UTF-8 is replaced, where the default handler would throw.
  const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

  std::error_code error;
  // A file that does not exist yet sets `error` and skips the renaming. With a limit of 1000, 950
  // bytes and a line of 60 start a new file.
  if (const auto size = fs::file_size(file_, error); !error && size + line.size() > mostBytes_) {
    fs::rename(file_, file_.string() + ".old", error);
  }
  std::ofstream(file_, std::ios::app) << line;
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write, error);
}

}  // namespace wk
