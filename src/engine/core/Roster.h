#pragma once

#include <cstddef>
#include <vector>

namespace wk {

// The members of one kind that are live now (what updates, what draws), in the order of their joining.
// Joining and leaving cost nothing to speak of, and both are safe during a walk.
template <class T>
class Roster {
 public:
  // A member's place in one roster; the member keeps it as a field.
  class Seat {
   public:
    Seat() = default;
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;
    ~Seat() { Leave(); }

    void Leave() {
      if (!roster_) return;
      roster_->entries_[index_] = {};
      ++roster_->gaps_;
      roster_ = nullptr;
    }

   private:
    friend Roster;
    Roster* roster_ = nullptr;
    std::size_t index_ = 0;
  };

  Roster() = default;
  Roster(const Roster&) = delete;
  Roster& operator=(const Roster&) = delete;
  ~Roster() {
    for (Entry& entry : entries_) {
      if (entry.seat) entry.seat->roster_ = nullptr;
    }
  }

  void Join(T& member, Seat& seat) {
    seat.Leave();
    CloseGaps();
    seat.roster_ = this;
    seat.index_ = entries_.size();
    entries_.push_back({&member, &seat});
  }

  std::size_t Size() const { return entries_.size() - gaps_; }

  // Those who join during the walk wait for the next one.
  template <class Visit>
  void ForEach(Visit&& visit) {
    CloseGaps();
    struct Walk {
      int& depth;
      ~Walk() { --depth; }
    } const walk{++walks_};
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (T* member = entries_[i].member) visit(*member);
    }
  }

 private:
  struct Entry {
    T* member = nullptr;
    Seat* seat = nullptr;
  };

  void CloseGaps() {
    if (walks_ > 0 || gaps_ * 4 <= entries_.size()) return;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].seat->index_ = i;
    gaps_ = 0;
  }

  std::vector<Entry> entries_;
  std::size_t gaps_ = 0;
  int walks_ = 0;
};

}  // namespace wk
