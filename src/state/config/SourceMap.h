#pragma once

#include <string>
#include <typeinfo>
#include <vector>

namespace wk {

// Remembers where each value of the configuration was written, so that a complaint can name the place.
class SourceMap {
 public:
  // A picture or a sound that content asks for.
  struct Mention {
    const std::type_info* kind;
    std::string name;
    std::string place;
  };

  std::vector<Mention> mentions;

  void Add(const void* value, std::size_t bytes, std::string place) {
    spans_.push_back({static_cast<const char*>(value), bytes, std::move(place)});
  }

  // "file:line" of the value or, when it was left out, of the record around it.
  std::string PlaceOf(const void* value, std::size_t bytes) const;

 private:
  struct Span {
    const char* begin;
    std::size_t bytes;
    std::string place;
  };

  std::vector<Span> spans_;
};

}  // namespace wk
