/*
 * Registers a trigger with Triggers while it is enabled, and places its outline by the owner's
 * current transform on each call.
 */
#include "engine/triggers/Trigger.h"

#include "engine/core/Object.h"
#include "engine/triggers/Triggers.h"

namespace wk {

PlacedOutline Trigger::Placed() const { return {outline, Owner().Transform()}; }

void Trigger::OnEnable() { Triggers::Get().Add(*this); }

void Trigger::OnDisable() { Triggers::Get().Remove(*this); }

}  // namespace wk
