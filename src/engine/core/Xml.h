// Reads and writes described records as XML documents. On reading, unknown elements are ignored and missing ones keep
// their defaults; a field that must tell absent from empty is a std::optional.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Type.h"

namespace engine {

/// The text is not well formed, has another root than the type's, or holds a value that its field cannot take.
class XmlError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Told of a value that its field cannot take: the path of the field from the root ("dialog/textBrightness") and the
/// text.
using OnUnreadableValue = std::function<void(std::string_view path, std::string_view text)>;

void ReadXml(std::string_view xml, const TypeInfo& type, void* instance, const OnUnreadableValue& onUnreadable = {});
std::string WriteXml(const TypeInfo& type, const void* instance);

/// Throws XmlError. Given `onUnreadable`, a value that its field cannot take is told to it instead and leaves the field
/// as the record's constructor made it; a text that is not well formed or has another root still throws.
template <Described T>
T DeserializeFromXml(std::string_view xml, const OnUnreadableValue& onUnreadable = {}) {
  T record{};
  ReadXml(xml, TypeOf<T>(), &record, onUnreadable);
  return record;
}

/// Indented UTF-8 with a declaration and without a byte-order mark. The items of a list are named by `XmlItems`, or
/// else after their type: a record's `XmlRoot`, "string", "int".
template <Described T>
std::string SerializeToXml(const T& record) {
  return WriteXml(TypeOf<T>(), &record);
}

}  // namespace engine
