#pragma once

#include <fmt/format.h>

#include "bake/BakeFiles.h"
#include "bake/Baker.h"
#include "bake/Steps.h"
#include "support/TemporaryFolder.h"

namespace wk {

// A small content folder of a test's own, and its bake.
class BakedContent {
 public:
  BakedContent() { Write("bundles.yaml", "bundles: [{name: extra, holds: [art/far/], except: [art/far/home]}]"); }

  void Write(const std::string& name, std::string_view text) const { WriteWhole(folders.content / name, text); }
  void Draw(std::string_view sprite, std::string_view attributes, std::string_view body) const {
    Write(fmt::format("art/{}.svg", sprite),
          fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>\n{}\n</svg>", attributes, body));
  }

  // Gives the errors; `baked` counts the jobs that were due.
  std::vector<std::string> Bake(const std::function<void(Baker&)>& step = AddArt) {
    Baker baker(folders);
    step(baker);
    baked = 0;
    return baker.Run([&](const std::string&) { ++baked; });
  }

  TemporaryFolder root;
  Baker::Folders folders{root / "content", root / "build", root / "cache"};
  int baked = 0;
};

}  // namespace wk
