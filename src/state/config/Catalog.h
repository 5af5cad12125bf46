#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace wk {

// Owns the records that have an id, so that pointers to them stay good. Copies share the records.
class Catalog {
 public:
  // Null when there is none.
  template <class T>
  const T* Find(const std::string& id) const {
    return static_cast<const T*>(Find(typeid(T), id));
  }
  const void* Find(std::type_index type, const std::string& id) const {
    const auto found = records_.find({type, id});
    return found == records_.end() ? nullptr : found->second.get();
  }

  template <class T>
  const T& At(const std::string& id) const {
    if (const T* record = Find<T>(id)) return *record;
    throw std::out_of_range("The content has no record '" + id + "' of this kind");
  }

  // In the order of their ids.
  template <class T>
  std::vector<const T*> All() const {
    std::vector<const T*> all;
    for (auto it = records_.lower_bound({typeid(T), ""}); it != records_.end() && it->first.first == typeid(T); ++it) {
      all.push_back(static_cast<const T*>(it->second.get()));
    }
    return all;
  }

  // A new record with default values; null when the id is taken.
  template <class T>
  T* Add(const std::string& id) {
    const auto record = std::make_shared<T>();
    record->id = id;
    return records_.try_emplace({typeid(T), id}, record).second ? record.get() : nullptr;
  }

 private:
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> records_;
};

}  // namespace wk
