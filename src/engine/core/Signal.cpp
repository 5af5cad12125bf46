/*
 * Keeps handlers in the order of their adding and calls them through functions that hide the
 * argument types. One counter numbers additions, removals and raises, so comparing two numbers
 * tells which came first. Removal only marks a handler; marked ones are erased later, outside a
 * raise.
 */
#include "engine/core/Signal.h"

#include <algorithm>

namespace wk {

struct SignalBase::Handler {
  Connection connection;
  std::uint64_t removedAt = 0;
  bool owned;
  Handle<const Tracked> owner;
  MethodKey method;
  Call call;

  // Tells a handler whose owner is gone from one that never had an owner.
  bool Orphaned() const { return owned && !owner; }
};

SignalBase::SignalBase() = default;
SignalBase::~SignalBase() = default;

Connection SignalBase::Connect(const Tracked* owner, MethodKey method, Call call) {
  const Connection connection{++clock_};
  handlers_.push_back(
      std::make_unique<Handler>(Handler{connection, 0, owner != nullptr, owner, method, std::move(call)}));
  return connection;
}

void SignalBase::Remove(Connection connection) {
  // Connection numbers only rise and sweeping keeps the order, so the list is sorted for a binary
  // search.
  const auto found = std::ranges::lower_bound(handlers_, connection, {}, [](auto& h) { return h->connection; });
  if (found != handlers_.end() && (*found)->connection == connection) Retire(**found);
  Sweep();
}

void SignalBase::Disconnect(const Tracked* owner, MethodKey method) {
  const auto found = std::ranges::find_if(
      handlers_, [&](auto& h) { return !h->removedAt && h->owner == owner && h->method == method; });
  if (found != handlers_.end()) Retire(**found);
  Sweep();
}

void SignalBase::Clear() {
  for (auto& handler : handlers_) Retire(*handler);
  Sweep();
}

bool SignalBase::HasHandlers() const {
  return std::ranges::any_of(handlers_, [](auto& h) { return !h->removedAt && !h->Orphaned(); });
}

void SignalBase::Emit(void* arguments) {
  struct Raising {
    SignalBase& signal;
    ~Raising() {
      --signal.raising_;
      signal.Sweep();
    }
  } const raising{*this};
  ++raising_;

  const std::uint64_t startedAt = ++clock_;
  for (std::size_t i = 0, count = handlers_.size(); i < count; ++i) {
    // A call may add handlers and make the vector grow; the Handler itself stays at its address.
    Handler& handler = *handlers_[i];
    if (handler.Orphaned()) {
      Retire(handler);
    } else if (!handler.removedAt || handler.removedAt > startedAt) {
      // A raise numbered 7 still calls a handler removed at 8, but not one removed at 6.
      handler.call(arguments);
    }
  }
}

void SignalBase::Retire(Handler& handler) {
  if (handler.removedAt) return;
  handler.removedAt = ++clock_;
  ++retired_;
}

// Retired handlers leave in batches, so that a crowd of listeners can come and go at constant cost each.
void SignalBase::Sweep() {
  // Of four handlers, two retired ones stay; a third triggers the erasing.
  if (raising_ > 0 || retired_ * 2 <= std::ssize(handlers_)) return;
  std::erase_if(handlers_, [](auto& handler) { return handler->removedAt != 0; });
  retired_ = 0;
}

}  // namespace wk
