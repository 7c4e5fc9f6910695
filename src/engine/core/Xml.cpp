/*
 * Converts described records to and from XML by walking their field lists, with pugixml handling
 * the document itself. Reading looks up each field's attribute, text or elements and stores
 * through the address that locate gives, so the order of different fields in the document does not
 * matter. Reader recurses from Record through Element and Items, and the Write functions mirror
 * it. Both sides name the items of a list through ItemName, which keeps them in agreement. Values
 * other than records and lists must pass as one piece of text through the type's parse and print.
 */
#include "engine/core/Xml.h"

#include <fmt/ranges.h>

#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Strings.h"

namespace engine {
namespace {

using Form = FieldInfo::XmlForm;
using Kind = ValueType::Kind;

// Serves list items that are records as well as the root of a document.
std::string RootName(const TypeInfo& type) { return type.xmlRoot.empty() ? std::string(type.name) : type.xmlRoot; }

std::string ItemName(const FieldInfo& field, const ValueType& item) {
  if (!field.xmlItemName.empty()) return field.xmlItemName;
  if (item.kind == Kind::Record) return RootName(item.record());
  // Strings are told by address, as ValueTypeOf has one instance a type. Their own name is "text",
  // which would give the wrong element name.
  return &item == &ValueTypeOf<std::string>() ? "string" : std::string(item.name);
}

/// What an optional holds, made present; any other value is itself.
std::pair<const ValueType&, void*> MakePresent(const ValueType& type, void* value) {
  if (type.kind != Kind::Optional) return {type, value};
  // A value that is already present is kept; only an absent one is made anew.
  type.resize(value, 1);
  return {type.element(), type.at(value, 0)};
}

std::string TextOf(pugi::xml_node element) {
  std::string text;
  // Text may come in several nodes, split by CDATA or child elements. The text a, a CDATA section
  // b and the text c give "abc"; text inside child elements is left out.
  for (pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
  }
  return text;
}

/// Walks a document into a record, keeping the path of elements that leads to the value at hand.
class Reader {
 public:
  explicit Reader(const OnUnreadableValue& onUnreadable) : onUnreadable_(onUnreadable) {}

  void Record(pugi::xml_node element, const TypeInfo& type, void* instance) {
    for (const FieldInfo& field : type.fields) {
      void* value = field.locate(instance);
      const char* name = field.name.c_str();
      // Names go on the path without an index, so the field x in any item of a list named points
      // is reported as "points/x".
      path_.push_back(field.name);
      switch (field.xmlForm) {
        case Form::Attribute:
          if (const auto attribute = element.attribute(name)) Scalar(attribute.value(), field, *field.type, value);
          break;
        case Form::Text:
          // Empty text leaves the field alone, whereas an empty child element in the Element form
          // is still read, as empty text or an empty list.
          if (const std::string text = TextOf(element); !text.empty()) Scalar(text, field, *field.type, value);
          break;
        case Form::Element:
          if (const auto child = element.child(name)) Element(child, field, *field.type, value);
          break;
        case Form::Repeated:
          // Without such a child the list keeps its defaults, because Items would clear them.
          if (element.child(name)) Items(element, field.name, field, *field.type, value);
          break;
        case Form::Ignored: break;
      }
      path_.pop_back();
    }
  }

 private:
  void Scalar(std::string_view text, const FieldInfo& field, const ValueType& declared, void* storage) {
    const auto [type, value] = MakePresent(declared, storage);
    // ParseNumber accepts no blanks, so " 12 " must be cut to "12" first. In a string the blanks
    // are content and stay.
    if (&type != &ValueTypeOf<std::string>()) text = Trim(text);
    // A type without a parser, such as Rect, is treated like text that does not parse.
    if (type.parse && type.parse(value, text)) return;
    if (!onUnreadable_) throw XmlError(fmt::format("'{}' is no {} (in {})", text, type.name, field.name));
    // A failed parse leaves the value as it was; an optional was absent.
    if (declared.kind == Kind::Optional) declared.resize(storage, 0);
    onUnreadable_(fmt::format("{}", fmt::join(path_, "/")), text);
  }

  void Items(pugi::xml_node parent, const std::string& name, const FieldInfo& field, const ValueType& list,
             void* value) {
    // The document's items replace the defaults instead of following them.
    list.resize(value, 0);
    for (pugi::xml_node item : parent.children(name.c_str())) {
      // The list grows by one each round. Resizing a vector may move its items, so an address from
      // at holds only until the next round.
      const std::size_t index = list.size(value);
      list.resize(value, index + 1);
      Element(item, field, list.element(), list.at(value, index));
    }
  }

  void Element(pugi::xml_node element, const FieldInfo& field, const ValueType& declared, void* storage) {
    const auto [type, value] = MakePresent(declared, storage);
    switch (type.kind) {
      case Kind::Record: return Record(element, type.record(), value);
      case Kind::List: return Items(element, ItemName(field, type.element()), field, type, value);
      default: return Scalar(TextOf(element), field, type, value);
    }
  }

  const OnUnreadableValue& onUnreadable_;
  std::vector<std::string_view> path_;
};

std::string Print(const FieldInfo& field, const ValueType& type, const void* value) {
  // Rectangles, vectors, colours and maps have no print, so a field of such a type ends the
  // writing with an exception.
  if (!type.print) throw XmlError(fmt::format("The field {} has no form in XML", field.name));
  return type.print(value);
}

void WriteText(pugi::xml_node element, const std::string& text) {
  // An empty string thus gives an element without children, which the Element form reads back as
  // an empty string.
  if (!text.empty()) element.append_child(pugi::node_pcdata).set_value(text.c_str());
}

// Records contain elements and elements contain records, so both are declared ahead.
void WriteRecord(pugi::xml_node element, const TypeInfo& type, void* instance);
void WriteElement(pugi::xml_node element, const FieldInfo& field, const ValueType& type, void* value);

void WriteItems(pugi::xml_node parent, const std::string& name, const FieldInfo& field, const ValueType& list,
                void* value) {
  // An empty list writes no items. In the Repeated form that leaves no trace, so reading keeps the
  // defaults; in the Element form the enclosing element remains, and reading gives an empty list.
  for (std::size_t i = 0; i < list.size(value); ++i) {
    WriteElement(parent.append_child(name.c_str()), field, list.element(), list.at(value, i));
  }
}

void WriteElement(pugi::xml_node element, const FieldInfo& field, const ValueType& type, void* value) {
  switch (type.kind) {
    case Kind::Record: return WriteRecord(element, type.record(), value);
    case Kind::List: return WriteItems(element, ItemName(field, type.element()), field, type, value);
    default: return WriteText(element, Print(field, type, value));
  }
}

void WriteRecord(pugi::xml_node element, const TypeInfo& record, void* instance) {
  for (const FieldInfo& field : record.fields) {
    const ValueType* type = field.type;
    void* value = field.locate(instance);
    if (type->kind == Kind::Optional) {
      // An absent optional leaves neither attribute nor element, so on reading the field stays as
      // it was constructed.
      if (type->size(value) == 0) continue;
      value = type->at(value, 0);
      type = &type->element();
    }
    const char* name = field.name.c_str();
    switch (field.xmlForm) {
      case Form::Attribute: element.append_attribute(name).set_value(Print(field, *type, value).c_str()); break;
      case Form::Text: WriteText(element, Print(field, *type, value)); break;
      case Form::Element: WriteElement(element.append_child(name), field, *type, value); break;
      case Form::Repeated: WriteItems(element, field.name, field, *type, value); break;
      case Form::Ignored: break;
    }
  }
}

}  // namespace

void ReadXml(std::string_view xml, const TypeInfo& type, void* instance, const OnUnreadableValue& onUnreadable) {
  pugi::xml_document document;
  // The extra flag keeps blank text that is an element's only content, so a string of one space
  // survives. By default pugixml drops it.
  const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                                           pugi::encoding_utf8);
  if (!result) throw XmlError(fmt::format("Malformed XML at byte {}: {}", result.offset, result.description()));

  const pugi::xml_node root = document.document_element();
  if (root.name() != RootName(type)) {
    throw XmlError(fmt::format("Expected the root element <{}> but found <{}>", RootName(type), root.name()));
  }
  // Fields are stored as they are reached, so an exception here leaves the instance partly filled.
  Reader(onUnreadable).Record(root, type, instance);
}

std::string WriteXml(const TypeInfo& type, const void* instance) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";

  pugi::xml_node root = document.append_child(RootName(type).c_str());
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  // Field descriptions hand out mutable addresses; nothing is written through them here.
  WriteRecord(root, type, const_cast<void*>(instance));

  std::ostringstream text;
  document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  // Moving the stream lets the string take over its buffer instead of copying it.
  return std::move(text).str();
}

}  // namespace engine
