/*
 * Turns YAML text into a tree of Document nodes while the parser runs. Each start of a list or map
 * pushes an unfinished node on a stack, and its end pops that node and adds it to the one beneath,
 * or makes it the root. Parser errors and the builder's own leave ParseYaml as RecordError with
 * file and line.
 */
#include "engine/records/Yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <sstream>
#include <utility>

namespace wk {
namespace {

// Builds a Document from the parser's events: quicker than yaml-cpp's own nodes, and it sees repeated keys.
class DocumentBuilder : public YAML::EventHandler {
 public:
  Document root;

  void OnDocumentStart(const YAML::Mark& mark) override {
    if (std::exchange(started_, true)) throw YAML::Exception(mark, "a file holds one document");
  }
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add({}, mark, anchor); }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // An anchor is stored when its node is complete, so an alias within that same node finds
    // nothing here.
    if (!anchored_.contains(anchor)) throw YAML::Exception(mark, "an anchor cannot be used inside itself");
    Add(anchored_[anchor], mark, YAML::NullAnchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& value) override {
    // yaml-cpp tags a plain scalar "?", so 12 becomes a word while a quoted "12" becomes text.
    Add({.kind = tag == "?" ? Document::Kind::word : Document::Kind::text, .scalar = value}, mark, anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open_.push_back({{.kind = Document::Kind::list}, mark, anchor});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open_.push_back({{.kind = Document::Kind::map}, mark, anchor});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

 private:
  struct Open {
    Document node;
    YAML::Mark mark;
    YAML::anchor_t anchor;
    bool awaitsValue = false;
  };

  void Close() {
    Open closed = std::move(open_.back());
    // The node must be off the stack before Add, which takes the top of the stack for the parent.
    open_.pop_back();
    Add(std::move(closed.node), closed.mark, closed.anchor);
  }

  void Add(Document node, const YAML::Mark& mark, YAML::anchor_t anchor) {
    node.line = mark.line + 1;
    // The copy is taken before the node is moved and given a key, so an alias can stand under
    // another key.
    if (anchor != YAML::NullAnchor) anchored_[anchor] = node;
    if (open_.empty()) {
      root = std::move(node);
      return;
    }
    Open& parent = open_.back();
    auto& siblings = parent.node.children;
    if (parent.node.kind == Document::Kind::list) {
      // In a map, calls alternate: the key leaves a child holding only key and line, and the next
      // call replaces it with the value, keeping both.
      siblings.push_back(std::move(node));
    } else if (std::exchange(parent.awaitsValue, !parent.awaitsValue)) {
      node.key = std::move(siblings.back().key);
      node.line = siblings.back().line;
      siblings.back() = std::move(node);
    } else {
      if (node.scalar.empty()) throw YAML::Exception(mark, "a key must be a word or a number");
      if (parent.node.Find(node.scalar)) throw YAML::Exception(mark, node.scalar + ": repeated key");
      siblings.push_back({.line = node.line, .key = std::move(node.scalar)});
    }
  }

  std::vector<Open> open_;
  std::map<YAML::anchor_t, Document> anchored_;
  bool started_ = false;
};

}  // namespace

Document ParseYaml(std::string_view text, std::string_view file) {
  std::istringstream stream{std::string(text)};
  DocumentBuilder builder;
  try {
    YAML::Parser parser(stream);
    // Runs until the text is used up; a second document throws in OnDocumentStart, and empty text
    // leaves the root as it was made.
    while (parser.HandleNextDocument(builder)) {
    }
  } catch (const YAML::Exception& error) {
    throw RecordError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
  return std::move(builder.root);
}

}  // namespace wk
