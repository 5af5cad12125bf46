/*
 * Reads three system clocks and keeps the difference across each piece of work as one sample, from
 * which the mean and the worst are worked out on demand.
 */
#include "bench/Timings.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

namespace wk {
namespace {

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

Clocks Clocks::Now() {
  return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_THREAD_CPUTIME_ID), Milliseconds(CLOCK_PROCESS_CPUTIME_ID)};
}

// The thread clock is the caller's, so work handed to other threads does not show there. Work that
// throws leaves no sample.
void Timings::Time(const std::function<void()>& work) {
  const Clocks start = Clocks::Now();
  work();
  samples_.push_back(Clocks::Now() - start);
}

double Timings::Mean() const { return MeanOf(&Clocks::wall); }

std::string Timings::Summary() const {
  const auto both = [this](double Clocks::*clock) {
    return fmt::format("{:7.3f} /{:6.1f}", MeanOf(clock), WorstOf(clock));
  };
  return fmt::format("mean/worst ms: wall {}, own thread {}, all threads {}", both(&Clocks::wall),
                     both(&Clocks::thread), both(&Clocks::process));
}

double Timings::MeanOf(double Clocks::*clock) const {
  double sum = 0;
  for (const Clocks& sample : samples_) sum += sample.*clock;
  return samples_.empty() ? 0 : sum / static_cast<double>(samples_.size());
}

// Finds the whole sample that is greatest by this clock, so the worst of two clocks may come from
// different samples.
double Timings::WorstOf(double Clocks::*clock) const {
  return samples_.empty() ? 0 : std::ranges::max(samples_, {}, clock).*clock;
}

}  // namespace wk
