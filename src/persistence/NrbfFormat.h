// The numbers and names of MS-NRBF that the container's reader and writer share.
#pragma once

#include <cstdint>
#include <string_view>

namespace sorvane::nrbf {

enum class Record : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClass = 4,
  Class = 5,
  String = 6,
  Array = 7,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  FewNulls = 13,
  ManyNulls = 14,
  PrimitiveArray = 15,
};

/// How a class declares a member, or an array its items.
enum class Member : std::uint8_t { Primitive = 0, String = 1, SystemClass = 3, Class = 4, PrimitiveArray = 7 };

enum class Primitive : std::uint8_t { Byte = 2, Int32 = 8 };

inline constexpr std::string_view kLibrary = "Halvex.Tools, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kContainerClass = "GeneralData";
inline constexpr std::string_view kEntryClass = "DataBytes";
inline constexpr std::string_view kIntClass = "System.Int32";

/// A list's name goes on with the library of its items and "]]".
inline constexpr std::string_view kEntryListPrefix = "System.Collections.Generic.List`1[[DataBytes, ";
inline constexpr std::string_view kIntListPrefix = "System.Collections.Generic.List`1[[System.Int32, ";
inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

}  // namespace sorvane::nrbf
