/*
 * Keeps factories by name and makes new behaviours from them; registering a name again replaces
 * its factory.
 */
#include "engine/animation/StateBehaviour.h"

namespace engine {
namespace {

// Created on first use, so registration does not depend on initialization order.
std::map<std::string_view, StateBehaviour::Factory>& Factories() {
  static std::map<std::string_view, StateBehaviour::Factory> factories;
  return factories;
}

}  // namespace

void StateBehaviour::Register(std::string_view name, Factory factory) { Factories()[name] = factory; }

std::unique_ptr<StateBehaviour> StateBehaviour::Create(std::string_view name) {
  const auto found = Factories().find(name);
  return found == Factories().end() ? nullptr : found->second();
}

}  // namespace engine
