/*
 * Keeps key and value pairs in one vector, in the order in which their keys were first added.
 * Look-ups go through find, and operator[] appends only when find comes back with nothing, which
 * keeps keys unique as long as callers don't change them through the iterators.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace wk {

// A small dictionary that keeps insertion order, for entries whose order the player can see. It is spelled like
// std::map; a look-up is linear, and an insertion may move the values.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  // A repeated key keeps its first place but takes its last value: {a, 1}, {b, 2}, {a, 3} gives a
  // 3, then b 2.
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  auto begin() { return entries_.begin(); }
  auto begin() const { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto end() const { return entries_.end(); }
  auto find(const Key& key) { return std::ranges::find(entries_, key, &value_type::first); }
  auto find(const Key& key) const { return std::ranges::find(entries_, key, &value_type::first); }
  bool contains(const Key& key) const { return find(key) != end(); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

  const Value& at(const Key& key) const {
    const auto entry = find(key);
    if (entry == end()) throw std::out_of_range("OrderedMap has no such key");
    return entry->second;
  }
  Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
  // Even a mere look-up of a missing key adds it, with a default value; at throws instead.
  Value& operator[](const Key& key) {
    const auto entry = find(key);
    return entry != end() ? entry->second : entries_.emplace_back(key, Value{}).second;
  }

  void erase(const Key& key) {
    if (const auto entry = find(key); entry != end()) entries_.erase(entry);
  }
  void clear() { entries_.clear(); }
  void reserve(std::size_t count) { entries_.reserve(count); }
  // Order counts: the same entries added in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries_;
};

}  // namespace wk
