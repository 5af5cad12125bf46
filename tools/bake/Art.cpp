/*
 * Turns SVG drawings into sprite files. AddArt registers a job for each source, and the job parses
 * the text into a Drawing and bakes it. The whole picture is painted first, as a series of levels
 * each half the size of the one before; a drawing with data-rig is then cut into parts. Parts are
 * painted from the same document by hiding all groups and showing one at a time, so the document's
 * current state decides what Paint sees. Mistakes in a source are thrown as SourceError with a
 * line number.
 */
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "bake/Baker.h"
#include "bake/Bitmap.h"
#include "bake/Steps.h"
#include "engine/render/Rig.h"
#include "engine/render/SpriteFile.h"

namespace wk {
namespace {

constexpr const char* kRecipe = "sprite 1";
constexpr float kDefaultDensity = 1.5f;
constexpr int kLargestSide = 8000;

// Tells elements that draw something from those that only define or describe, such as defs or
// title. The latter may stand beside the groups of a rig.
bool Paints(pugi::xml_node node) {
  constexpr std::string_view kPainters[] = {"g",    "use",      "path",    "rect", "circle", "ellipse",
                                            "line", "polyline", "polygon", "text", "image",  "svg"};
  return std::ranges::count(kPainters, std::string_view(node.name())) > 0;
}

// Removing first keeps the attribute from appearing twice when the source already has it.
void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

// Cairo draws straight into the bitmap's own memory, so the bitmap must outlive the surface. Four
// bytes a pixel make the row length that this format needs at any width. Colours come out
// multiplied by their alpha, as cairo keeps them.
Bitmap Rasterise(const std::string& svg, int width, int height) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  Bitmap bitmap(width, height);
  if (handle) {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* painter = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    rsvg_handle_render_document(handle.get(), painter, &viewport, &error);
    cairo_destroy(painter);
    cairo_surface_destroy(surface);
  }
  // Catches a failed load and a failed render alike. The message is copied because freeing the
  // error frees its text too.
  if (error) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
  }
  // Cairo's bytes run blue, green, red, alpha.
  for (std::size_t at = 0; at < bitmap.pixels.size(); at += 4) std::swap(bitmap.pixels[at], bitmap.pixels[at + 2]);
  return bitmap;
}

// One SVG on its way to a sprite file. docs/art.md describes the attributes.
class Drawing {
 public:
  explicit Drawing(const std::string& source) : source_(source) {
    const pugi::xml_parse_result parsed = document_.load_buffer(source.data(), source.size());
    if (!parsed) throw SourceError(LineAt(parsed.offset), parsed.description());
    root_ = document_.document_element();

    if (!root_.attribute("viewBox")) Fail(root_, "the picture needs a viewBox");
    const auto [left, top, width, height] = Numbers<4>(root_, "viewBox");
    // SVG counts y downwards and the sprite's box upwards, so top and bottom change sign and
    // places. A viewBox of "0 10 100 50" gives x from 0 to 100 and y from -60 to -10.
    box_ = {{left, -top - height}, {left + width, -top}};
    density_ = Numbers<1>(root_, "data-scale", {kDefaultDensity})[0];
    width_ = RoundToInt(width * density_);
    height_ = RoundToInt(height * density_);
    if (std::min(width_, height_) < 1 || std::max(width_, height_) > kLargestSide) {
      Fail(root_, fmt::format("the picture would be {}x{} pixels", width_, height_));
    }
    SetAttribute(root_, "width", std::to_string(width_));
    SetAttribute(root_, "height", std::to_string(height_));
    // Rounding to whole pixels can change the proportions slightly. Without this the drawing would
    // keep its own and leave a thin empty strip; now it is stretched to fill the bitmap.
    SetAttribute(root_, "preserveAspectRatio", "none");
  }

  std::string Bake() {
    const auto [left, top, right, bottom] = Numbers<4>(root_, "data-slice");
    if (left + right > box_.Size().x || top + bottom > box_.Size().y) Fail(root_, "data-slice is wider than the box");
    // Must come before CutIntoParts, which leaves every group hidden.
    file_.whole = Paint({0, 0});
    file_.whole.borders = {left, top, right, bottom};
    file_.clipSet = root_.attribute("data-rig").value();
    if (!file_.clipSet.empty()) CutIntoParts();
    return file_.Encode();
  }

 private:
  int LineAt(std::ptrdiff_t offset) const {
    const auto end = source_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(source_));
    return 1 + static_cast<int>(std::count(source_.begin(), end, '\n'));
  }

  [[noreturn]] void Fail(pugi::xml_node node, const std::string& message) const {
    throw SourceError(LineAt(node.offset_debug()), message);
  }

  // A missing attribute gives the defaults, but one that is present must hold exactly Count
  // numbers, parted by blanks or commas. For four numbers, "1,2,3" fails in the loop and "1 2 3 4
  // 5" fails because a fifth word can still be read.
  template <std::size_t Count>
  std::array<float, Count> Numbers(pugi::xml_node node, const char* name, std::array<float, Count> numbers = {}) const {
    if (!node.attribute(name)) return numbers;
    std::string text = node.attribute(name).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream words(text);
    for (float& number : numbers) words >> number;
    if (std::string extra; !words || words >> extra) Fail(node, fmt::format("{} takes {} number(s)", name, Count));
    return numbers;
  }

  // Whatever the document shows now, measured from `pivot`.
  Picture Paint(Vec2 pivot) {
    std::ostringstream svg;
    document_.save(svg, "", pugi::format_raw);
    Bitmap bitmap = Rasterise(svg.str(), width_, height_);

    Picture picture{.bounds = {box_.min - pivot, box_.max - pivot}, .density = density_};
    for (PictureLevel& level : picture.levels) {
      if (&level != &picture.levels.front()) bitmap = bitmap.Halved();
      const PixelArea area = bitmap.PaintedArea();
      // Nothing is painted at this size, so this level and the smaller ones keep their defaults
      // and no pixels are packed.
      if (area.width == 0) break;
      const Vec2 pixel = box_.Size() / Vec2(bitmap.width, bitmap.height);
      // Bitmap rows run down while the bounds run up, so the lower edge is measured from the
      // bottom row. In a bitmap 100 pixels high, an area that starts at row 10 and is 30 high lies
      // 100 - 10 - 30 = 60 pixels above the bottom.
      const Vec2 corner = picture.bounds.min + Vec2(area.x, bitmap.height - area.y - area.height) * pixel;
      const Bitmap framed = bitmap.Framed(area);
      level = {{corner, corner + Vec2(area.width, area.height) * pixel}, framed.width, framed.height};
      file_.PackPixels(level, framed.pixels);
    }
    return picture;
  }

  // Keeps one part for each group, in the same order, so an index into groups is also an index
  // into file_.parts. Parents are stored as such indexes.
  void CutIntoParts() {
    std::vector<pugi::xml_node> groups;
    for (const pugi::xml_node child : root_.children()) {
      if (!Paints(child)) continue;
      if (std::string_view(child.name()) != "g" || !child.attribute("id")) {
        Fail(child, "a rig is made of groups with ids only");
      }
      groups.push_back(child);
      SetAttribute(child, "display", "none");
    }

    for (const pugi::xml_node group : groups) {
      const auto [pivotX, pivotY] = Numbers<2>(group, "data-pivot");
      SpriteFile::Part part{
          .name = group.attribute("id").value(),
          .parent = ParentOf(group, groups),
          .pivot = {pivotX, -pivotY},
          .alpha = Numbers<1>(group, "data-alpha", {1})[0],
          .blend = std::string_view(group.attribute("data-blend").value()) == "add" ? Blend::additive : Blend::normal};
      if (std::ranges::count(file_.parts, part.name, &SpriteFile::Part::name) > 0) {
        Fail(group, fmt::format("there are two parts '{}'", part.name));
      }
      // An empty group is still a part, with a pivot and a parent for others to hang on, but has
      // no picture.
      if (group.first_child()) {
        SetAttribute(group, "display", "inline");
        part.picture = Paint(part.pivot);
        // Paint gives the bounds of the whole box; a part takes those of its painted area at full
        // size instead.
        part.picture.bounds = part.picture.levels.front().bounds;
        SetAttribute(group, "display", "none");
      }
      file_.parts.push_back(std::move(part));
    }

    // Runs after all parts are stored, since a parent may come later in the document than its
    // child. A chain without a circle reaches the root within as many steps as there are parts.
    // Two parts that name each other go a, b, a, b, and fail at depth 3, which is more than 2.
    for (std::size_t index = 0; index < groups.size(); ++index) {
      int ancestor = static_cast<int>(index);
      for (std::size_t depth = 0; ancestor != Rig::kRoot; ++depth, ancestor = file_.parts[ancestor].parent) {
        if (depth > groups.size()) Fail(groups[index], "the part's parents run in a circle");
      }
    }
  }

  // A group never matches itself, so naming itself as the parent is an error. Groups are searched
  // before the built-in root, so a group with the id "root" becomes the parent of the others that
  // name none.
  int ParentOf(pugi::xml_node group, const std::vector<pugi::xml_node>& groups) const {
    const std::string_view name = group.attribute("data-parent").as_string("root");
    for (std::size_t index = 0; index < groups.size(); ++index) {
      if (groups[index] != group && name == groups[index].attribute("id").value()) return static_cast<int>(index);
    }
    if (name != "root") Fail(group, fmt::format("there is no part '{}' to be the parent", name));
    return Rig::kRoot;
  }

  // Only a reference, used to count lines for errors: the text must outlive the Drawing.
  const std::string& source_;
  pugi::xml_document document_;
  pugi::xml_node root_;
  Rect box_;
  float density_;
  int width_, height_;
  SpriteFile file_;
};

}  // namespace

void AddArt(Baker& baker) {
  for (const std::filesystem::path& source : baker.Take("art", ".svg")) {
    baker.Add({baker.AssetName(source, ".sprite"), {source}, kRecipe, [](const std::string& svg) {
                 return Drawing(svg).Bake();
               }});
  }
}

}  // namespace wk
