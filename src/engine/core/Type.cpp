/*
 * Looks up described members by name and copies a base's members into a derived type, wrapped to
 * accept a pointer to the derived instance.
 */
#include "engine/core/Type.h"

#include <ranges>

namespace engine {
namespace {

// From the back, so that a derived type's member hides an inherited one of the same name.
template <class Members>
const Members::value_type* FindMember(const Members& members, std::string_view name) {
  const auto found = std::find_if(members.rbegin(), members.rend(), [&](auto& member) { return member.name == name; });
  return found == members.rend() ? nullptr : &*found;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const { return FindMember(fields, fieldName); }

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const { return FindMember(methods, methodName); }

bool TypeInfo::IsA(const TypeInfo& other) const {
  // Recursion also finds indirect bases.
  return this == &other || std::ranges::any_of(bases, [&](const TypeInfo* base) { return base->IsA(other); });
}

void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
  bases.push_back(&base);
  for (const FieldInfo& field : base.fields) {
    // The copy refers to the base's own entry, so the base must outlive this type. Conversions
    // chain: if C inherits B and B inherits A, C's wrapper converts to B, then B's converts to A.
    fields.emplace_back(field).locate = [&field, toBase](void* instance) { return field.locate(toBase(instance)); };
  }
  for (const MethodInfo& method : base.methods) {
    // Growing the base's method vector afterwards would leave this reference dangling.
    methods.emplace_back(method).call = [&method, toBase](void* instance, std::string_view argument) {
      method.call(toBase(instance), argument);
    };
  }
}

}  // namespace engine
