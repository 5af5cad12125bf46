// A bundle's manifest. The hash becomes a file's name, so nothing but a digest may come out.

#include "Fuzz.h"
#include "engine/assets/Bundle.h"
#include "engine/storage/Digest.h"

namespace wk {

void Fuzz(std::string_view input) {
  const std::optional<std::string> hash = ManifestHash(input);
  Require(!hash || IsDigest(*hash), "the hash is a digest");
}

}  // namespace wk
