/*
 * Bakes small content folders and checks what lands in the build folder. The tests edit sources,
 * recipes or outputs between calls of Bake, to show when work is repeated, when stale output goes,
 * that bundles come out the same byte for byte, and that errors point at the right line of a
 * picture.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/storage/Digest.h"
#include "support/BakedContent.h"

namespace wk {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Baker, RepeatsNoWorkAndLeavesNothingStale) {
  BakedContent content;
  int made = 0;
  std::string recipe = "shout 1";
  // Holds the recipe and the counter by reference, so a later change of the recipe reaches the
  // next bake, and `made` counts real runs of the transform.
  const auto shout = [&](Baker& baker) {
    for (const fs::path& source : baker.Take("words", ".txt")) {
      baker.Add({baker.AssetName(source, ".loud"), {source}, recipe, [&](const std::string& text) {
                   ++made;
                   return text + "!";
                 }});
    }
  };
  content.Write("words/a.txt", "hey");
  content.Write("data/plain.yaml", "x: 1");
  ASSERT_THAT(content.Bake(shout), IsEmpty());
  Assets assets(content.folders.build / "assets");
  // The taken source appears only under its new name, while the file that no step took is copied
  // as it is.
  EXPECT_THAT(assets.List(""), ElementsAre("bundles.yaml", "data/plain.yaml", "words/a.loud"));

  content.Bake(shout);
  EXPECT_EQ(content.baked, 0);

  fs::remove_all(content.folders.build);
  content.Bake(shout);
  EXPECT_EQ(assets.Read("words/a.loud"), "hey!");
  EXPECT_EQ(made, 1) << "the cache outlives the build folder";

  content.Write("words/a.txt", "ho");
  content.Bake(shout);
  EXPECT_EQ(assets.Read("words/a.loud"), "ho!");
  // The source stays the same, so only the recipe's text can cause the third run, after those for
  // "hey" and "ho".
  recipe = "shout 2";
  content.Bake(shout);
  EXPECT_EQ(made, 3);

  // An output whose source is gone must go too, or the game would still find it.
  fs::remove(content.folders.content / "words/a.txt");
  content.Bake(shout);
  EXPECT_THROW(assets.Read("words/a.loud"), std::runtime_error);
}

TEST(Baker, BundlesAreReproducibleAndServeTheirFilesOnceMounted) {
  BakedContent content;
  content.Write("art/far/notes.txt", "distant");
  content.Write("art/far/home.txt", "near");
  const fs::path file = content.folders.build / "bundles/extra";
  content.Bake();
  const std::string bytes = ReadWhole(file);
  EXPECT_EQ(ManifestHash(ReadWhole(ManifestOf(file))), Digest(bytes));

  Assets assets(content.folders.build / "assets");
  // Before the mount the list lacks notes.txt, which was baked into the bundle.
  EXPECT_THAT(assets.List("art"), ElementsAre("art/far/home.txt"));
  assets.Mount("extra", Bundle::FromBytes(bytes));
  EXPECT_THAT(assets.List("art"), ElementsAre("art/far/home.txt", "art/far/notes.txt"));
  // In "distant", three bytes from offset 3 are "tan". A range past the end throws instead of
  // returning a shorter text.
  EXPECT_EQ(assets.ReadPart("art/far/notes.txt", 3, 3), "tan");
  EXPECT_THROW(assets.ReadPart("art/far/notes.txt", 3, 30), std::runtime_error);

  // A different file time and a missing bundle force it to be built anew; equal bytes then show
  // that the time leaves no trace in it.
  fs::last_write_time(content.folders.build / "baked/extra/art/far/notes.txt",
                      fs::file_time_type::clock::now() - std::chrono::hours(1));
  fs::remove(file);
  content.Bake();
  EXPECT_EQ(ReadWhole(file), bytes);

  content.Write("art/far/notes.txt", "changed since");
  content.Bake();
  EXPECT_NE(ManifestHash(ReadWhole(ManifestOf(file))), Digest(bytes));
}

TEST(Baker, ABrokenPictureNamesItsFileAndLineUntilItIsMended) {
  constexpr const char* kRig = "viewBox='0 0 8 8' data-rig='walker'";
  const struct {
    const char *attributes, *body, *error;
  } cases[] = {
      {"viewBox='0 0 8 8'", "<g>\n<path d=oops/></g>", "bad.svg:3: "},
      {"", "", "bad.svg:1: the picture needs a viewBox"},
      {"viewBox='0 0 8 8' data-slice='1 2 3'", "", "bad.svg:1: data-slice takes 4"},
      {kRig, "<g id='a'/>\n<g id='b' data-parent='c'/>", "bad.svg:3: there is no part 'c'"},
      {kRig, "<g id='a' data-parent='b'/><g id='b' data-parent='a'/>", "bad.svg:2: the part's parents run in a circle"},
      {kRig, "<rect width='1' height='1'/>", "bad.svg:2: a rig is made of groups"},
  };
  for (const auto& [attributes, body, error] : cases) {
    BakedContent content;
    content.Draw("bad", attributes, body);
    EXPECT_THAT(content.Bake(), ElementsAre(HasSubstr(error)));
    // The second bake must report the error again: a failure may not be cached as finished work.
    EXPECT_THAT(content.Bake(), ElementsAre(HasSubstr(error)));
  }
}

}  // namespace
}  // namespace wk
