#pragma once

#include <functional>
#include <string>
#include <vector>

namespace wk {

// Readings of three clocks, in milliseconds. On a busy machine only the processor times mean much.
struct Clocks {
  double wall = 0;
  double thread = 0;   // Processor time of the calling thread,
  double process = 0;  // and of all threads, which includes a software renderer's.

  static Clocks Now();
  Clocks operator-(const Clocks& earlier) const {
    return {wall - earlier.wall, thread - earlier.thread, process - earlier.process};
  }
};

// How long something took, each of many times.
class Timings {
 public:
  void Time(const std::function<void()>& work);

  // By the wall clock.
  double Mean() const;
  std::string Summary() const;

 private:
  double MeanOf(double Clocks::*clock) const;
  double WorstOf(double Clocks::*clock) const;

  std::vector<Clocks> samples_;
};

}  // namespace wk
