// Reads the clip sets of content/animation; docs/animation.md has the format.

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/animation/Clip.h"
#include "engine/assets/Assets.h"
#include "engine/records/Yaml.h"

namespace wk {

WK_ENUM(Curve::Ease, smooth, linear, step)

namespace {

// The properties a track may have, by their names in the file; ReadTrack rejects others.
constexpr std::pair<std::string_view, Curve Track::*> kProperties[] = {
    {"x", &Track::x},           {"y", &Track::y},           {"rotation", &Track::rotation}, {"scale", &Track::scale},
    {"scaleX", &Track::scaleX}, {"scaleY", &Track::scaleY}, {"alpha", &Track::alpha},       {"active", &Track::active},
};

// Builds one ClipSet in file order and throws at the first mistake. It serves for a single Read,
// which moves the set out.
class ClipReader {
 public:
  explicit ClipReader(std::string_view file) : file_(file) {}

  ClipSet Read(const Document& document) {
    set_.name = file_;
    for (const Document& clip : Entries(document)) set_.clips.push_back(ReadClip(clip));
    // A second pass, because `next` may name a clip further down. `like` is looked up during the
    // first, so it must name an earlier clip.
    for (const Document& clip : document.children) {
      if (const Document* next = clip.Find("next")) Named(*next);
    }
    return std::move(set_);
  }

 private:
  [[noreturn]] void Fail(const Document& where, std::string_view what) const {
    throw RecordError(fmt::format("{}:{}: {}", file_, where.line, what));
  }

  const std::vector<Document>& Entries(const Document& map) const {
    if (map.kind != Document::Kind::map) Fail(map, "expected names with values");
    return map.children;
  }

  const Clip& Named(const Document& name) const {
    const Clip* clip = set_.Find(name.scalar);
    if (!clip) Fail(name, fmt::format("there is no clip '{}' to refer to", name.scalar));
    return *clip;
  }

  Clip ReadClip(const Document& document) {
    Clip clip{.name = document.key};
    // Copies the length and the tracks before the clip's own fields are read, so that those can
    // override them. Loop, flags, fade and layer are not inherited.
    if (const Document* like = document.Find("like")) {
      clip.length = Named(*like).length;
      clip.tracks = Named(*like).tracks;
    }
    for (const Document& field : Entries(document)) {
      // Tells whether the key matched, so the chain below stops at the field's own name, and a
      // name that matches nothing ends in Fail.
      const auto read = [&](std::string_view key, auto& value) {
        if (field.key == key) ReadYaml(field, file_, value);
        return field.key == key;
      };
      if (field.key == "tracks") {
        for (const Document& track : Entries(field)) ReadTrack(track, clip);
      } else if (!(field.key == "like" || read("length", clip.length) || read("loop", clip.loop) ||
                   read("next", clip.next) || read("when", clip.when) || read("unless", clip.unless) ||
                   read("trigger", clip.trigger) || read("fade", clip.fade) || read("layer", clip.layer))) {
        Fail(field, fmt::format("a clip has no '{}'", field.key));
      }
    }
    // Animator divides times by the length and uses the layer as an index.
    if (clip.length <= 0 || clip.layer < 0) Fail(document, "a clip needs a length above 0 and a layer from 0 up");
    return clip;
  }

  void ReadTrack(const Document& document, Clip& clip) {
    // A track copied through `like` is reused: each curve named here is replaced whole, and the
    // others stay, with their own ease.
    if (!clip.TrackOf(document.key)) clip.tracks.push_back({.target = document.key});
    Track& track = *std::ranges::find(clip.tracks, document.key, &Track::target);
    Curve::Ease ease = Curve::Ease::smooth;
    // Looked up before the curves, so its place within the track does not matter.
    if (const Document* named = document.Find("ease")) ReadYaml(*named, file_, ease);

    for (const Document& field : Entries(document)) {
      if (field.key == "ease") continue;
      const auto property = std::ranges::find(kProperties, field.key, [](const auto& entry) { return entry.first; });
      if (property == std::end(kProperties)) Fail(field, fmt::format("'{}' cannot be animated", field.key));
      // Activity has nothing between on and off, so it ignores the track's ease.
      track.*property->second = {ReadKeys(field), field.key == "active" ? Curve::Ease::step : ease};
    }
  }

  std::vector<Vec2> ReadKeys(const Document& document) {
    // A plain value fills this one key at 0, and a curve of one key holds its value for the whole
    // clip.
    std::vector<Vec2> keys{{0, 0}};
    if (document.kind == Document::Kind::list) {
      ReadYaml(document, file_, keys);
    } else {
      ReadYaml(document, file_, keys.front().y);
    }
    // Equal fractions count as not rising, since Curve::At divides by the distance between
    // neighbours.
    const bool rising = std::ranges::adjacent_find(keys, [](Vec2 a, Vec2 b) { return a.x >= b.x; }) == keys.end();
    if (keys.empty() || !rising || keys.front().x < 0 || keys.back().x > 1) {
      Fail(document, "keys stand at rising fractions from 0 to 1");
    }
    return keys;
  }

  std::string_view file_;
  ClipSet set_;
};

}  // namespace

ClipSet ClipSet::Parse(std::string_view text, std::string_view file) {
  return ClipReader(file).Read(ParseYaml(text, file));
}

// References stay valid as more sets load, because a map does not move its elements. A file that
// fails to parse throws before it is stored, so the next request reads it again.
const ClipSet& ClipSet::Load(const std::string& name) {
  static std::map<std::string, ClipSet> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  const std::string file = "animation/" + name + ".yaml";
  return loaded.emplace(name, Parse(Assets::Get().Read(file), file)).first->second;
}

}  // namespace wk
