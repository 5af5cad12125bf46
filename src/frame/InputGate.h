#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Widget.h"

namespace wk {

// Lies over an interface, and keeps every touch from it while anyone holds it shut.
class InputGate : public Widget {
 public:
  // Keeps the gate shut for as long as it lives. A routine keeps one as a local, so the gate opens again however the
  // routine ends: finished, stopped, replaced, or dropped with its object; and a gate that is gone is left alone.
  class Hold {
   public:
    explicit Hold(InputGate& gate) : gate_(gate) { ++gate.holds_; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() {
      if (InputGate* gate = gate_.Get()) --gate->holds_;
    }

   private:
    Handle<InputGate> gate_;
  };

  [[nodiscard]] Hold Shut() { return Hold(*this); }
  bool IsOpen() const { return holds_ == 0; }

  bool TakesTouches() const override { return !IsOpen(); }

 private:
  int holds_ = 0;
};

}  // namespace wk
