// A table of texts. Whatever is wrong with it is listed among its problems.

#include "Fuzz.h"
#include "state/config/TextTables.h"

namespace wk {

void Fuzz(std::string_view input) {
  const ContentFile table{"Fuzzed.csv", std::string(input)};
  const TextTables tables = TextTables::Parse({table, table});
  if (tables.Has("Menu", "en", "1")) tables.Text("Menu", "en", "1");
}

}  // namespace wk
