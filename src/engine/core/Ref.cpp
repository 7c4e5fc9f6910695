/*
 * Manages the flag that a tracked thing shares with its handles; the last holder to let go frees
 * it.
 */
#include "engine/core/Ref.h"

#include <fmt/core.h>

namespace engine {

void Lifeline::Release() {
  if (--state_->holders == 0) delete state_;
}

// A new State already counts this holder.
Tracked::Tracked() { lifeline_.state_ = new Lifeline::State; }

Tracked::~Tracked() { EndLife(); }

std::string Tracked::DebugName() const { return "a listener"; }

void ThrowEmptyRef(std::string_view typeName) {
  throw EmptyRefError(fmt::format("Used a {} that is missing or has been destroyed", typeName));
}

}  // namespace engine
