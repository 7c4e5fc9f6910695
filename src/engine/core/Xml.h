// Reads and writes described records as XML documents. On reading, unknown elements are ignored and missing ones keep
// their defaults; a field that must tell absent from empty is a std::optional.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Type.h"

namespace engine {

/// The text is not well formed, has another root than the type's, or holds a value that its field cannot take.
class XmlError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

void ReadXml(std::string_view xml, const TypeInfo& type, void* instance);
std::string WriteXml(const TypeInfo& type, const void* instance);

/// Throws XmlError.
template <Described T>
T DeserializeFromXml(std::string_view xml) {
  T record{};
  ReadXml(xml, TypeOf<T>(), &record);
  return record;
}

/// Indented UTF-8 with a declaration and without a byte-order mark. The items of a list are named by `XmlItems`, or
/// else after their type: a record's `XmlRoot`, "string", "int".
template <Described T>
std::string SerializeToXml(const T& record) {
  return WriteXml(TypeOf<T>(), &record);
}

}  // namespace engine
