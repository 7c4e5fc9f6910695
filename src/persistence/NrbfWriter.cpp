// Objects are written root first, then in the order of their first mention, and numbered in that order.
#include <algorithm>
#include <bit>

#include "persistence/Nrbf.h"
#include "persistence/NrbfFormat.h"

namespace sorvane {
namespace {

using namespace nrbf;

constexpr int kRootId = 1;
// Taken only in the GeneralData stream; the int list has no library record and gives this number
// to its array.
constexpr int kLibraryId = 2;

class Stream {
 public:
  Stream() { Put(Record::Header, kRootId, /*no header array*/ -1, /*format version*/ 1, 0); }

  // The type of each argument decides its encoding: enums and uint8_t take one byte, an int takes
  // four, and text gets a length in front. Changing an argument's type therefore changes the
  // stream.
  void Put(const auto&... values) { (PutOne(values), ...); }
  // Adds no length; the caller must have written the count.
  void PutBytes(std::string_view bytes) { bytes_ += bytes; }

  // Moves the bytes out, so the stream is finished after this call.
  std::string Finish() {
    Put(Record::End);
    return std::move(bytes_);
  }

 private:
  template <class Byte>
    requires(sizeof(Byte) == 1)
  void PutOne(Byte byte) {
    bytes_ += static_cast<char>(byte);
  }
  void PutOne(int number) {
    for (int shift = 0; shift < 32; shift += 8) bytes_ += static_cast<char>(number >> shift);
  }
  void PutOne(std::string_view text) {
    std::size_t length = text.size();
    // Each byte takes the low seven bits, and the set top bit says that more follow: 300 becomes
    // AC 02.
    for (; length >= 0x80; length >>= 7) bytes_ += static_cast<char>(length | 0x80);
    bytes_ += static_cast<char>(length);
    bytes_ += text;
  }

  std::string bytes_;
};

int SizeOf(const auto& range) { return static_cast<int>(range.size()); }

std::string ListClass(std::string_view prefix, std::string_view library) {
  return std::string(prefix).append(library).append("]]");
}

/// A list's array grows by doubling from four; the cells beyond its entries are null.
void PutEntryArray(Stream& out, int id, int count, int& nextId) {
  // Three entries get 4 cells, five get 8, and eight fill their 8 exactly. Zero is handled apart,
  // since the minimum of four would apply to it otherwise.
  const int capacity = count == 0 ? 0 : std::max(4, static_cast<int>(std::bit_ceil(static_cast<unsigned>(count))));
  out.Put(Record::Array, id, /*plain*/ std::uint8_t{0}, /*rank*/ 1, capacity, Member::Class, kEntryClass, kLibraryId);
  // The entries themselves come later; this only hands out their ids. `nextId` runs on from one
  // array to the next, so ids do not repeat.
  for (int i = 0; i < count; ++i) out.Put(Record::Reference, nextId++);
  const int nulls = capacity - count;
  if (nulls == 1) {
    out.Put(Record::Null);
  } else if (nulls > 255) {
    out.Put(Record::ManyNulls, nulls);
  } else if (nulls > 0) {
    out.Put(Record::FewNulls, static_cast<std::uint8_t>(nulls));
  }
}

}  // namespace

std::string ConvertToBinary(int value) {
  Stream out;
  out.Put(Record::SystemClass, kRootId, kIntClass, 1, "m_value", Member::Primitive, Primitive::Int32, value);
  return out.Finish();
}

std::string ConvertToBinary(const std::string& value) {
  Stream out;
  out.Put(Record::String, kRootId, value);
  return out.Finish();
}

std::string ConvertToBinary(const std::vector<int>& value) {
  constexpr int kArrayId = 2;
  Stream out;
  // After the member types come their details in order: the first Int32 is the array's item type,
  // the other two belong to the bare numbers.
  out.Put(Record::SystemClass, kRootId, ListClass(kIntListPrefix, kCoreLibrary), 3, "_items", "_size", "_version",
          Member::PrimitiveArray, Member::Primitive, Member::Primitive, Primitive::Int32, Primitive::Int32,
          Primitive::Int32);
  out.Put(Record::Reference, kArrayId, SizeOf(value), SizeOf(value));
  out.Put(Record::PrimitiveArray, kArrayId, SizeOf(value), Primitive::Int32);
  for (const int item : value) out.Put(item);
  return out.Finish();
}

std::string ConvertToBinary(const GeneralData& value) {
  constexpr int kSlotListId = 3, kCommonListId = 4, kSlotArrayId = 5;
  const int slotCount = SizeOf(value.allDataBytes), commonCount = SizeOf(value.commonData);
  // Empty lists share their one empty array.
  const int commonArrayId = slotCount + commonCount == 0 ? kSlotArrayId : kSlotArrayId + 1;
  const std::string listClass = ListClass(kEntryListPrefix, kLibrary);

  Stream out;
  out.Put(Record::Library, kLibraryId, kLibrary);
  // A system class is described by its name alone, so the library id at the end belongs to the
  // container class itself.
  out.Put(Record::Class, kRootId, kContainerClass, 2, "allDataBytes", "commonData", Member::SystemClass,
          Member::SystemClass, listClass, listClass, kLibraryId);
  out.Put(Record::Reference, kSlotListId, Record::Reference, kCommonListId);

  // A list's change counter means nothing once it is stored; the count stands in for it.
  out.Put(Record::SystemClass, kSlotListId, listClass, 3, "_items", "_size", "_version", Member::Class,
          Member::Primitive, Member::Primitive, "DataBytes[]", kLibraryId, Primitive::Int32, Primitive::Int32);
  out.Put(Record::Reference, kSlotArrayId, slotCount, slotCount);
  // Repeats the layout of the first list by its id, so only the three member values follow.
  out.Put(Record::ClassWithId, kCommonListId, kSlotListId, Record::Reference, commonArrayId, commonCount, commonCount);

  const int firstEntryId = commonArrayId + 1;
  // Two slot entries and one common entry take ids 7, 8 and 9; keys and data then go on from 10.
  int nextId = firstEntryId;
  PutEntryArray(out, kSlotArrayId, slotCount, nextId);
  if (commonArrayId != kSlotArrayId) PutEntryArray(out, commonArrayId, commonCount, nextId);

  // Holds views into `value` until the entries are written, as the data follow all of them.
  std::vector<std::pair<int, std::string_view>> blocks;
  int entryId = firstEntryId;
  // Must visit the lists in the order of the PutEntryArray calls, or the entries would not match
  // the ids given out there.
  for (const auto* list : {&value.allDataBytes, &value.commonData}) {
    for (const DataBytes& entry : *list) {
      // The first entry carries the full class layout and the rest refer back to it, whichever
      // list it comes from.
      if (entryId == firstEntryId) {
        out.Put(Record::Class, entryId++, kEntryClass, 2, "key", "data", Member::String, Member::PrimitiveArray,
                Primitive::Byte, kLibraryId);
      } else {
        out.Put(Record::ClassWithId, entryId++, firstEntryId);
      }
      out.Put(Record::String, nextId++, entry.key);
      // Missing data takes no id, while empty data gets one and a block of length zero, so the
      // reader can tell them apart.
      if (entry.data) {
        out.Put(Record::Reference, blocks.emplace_back(nextId++, *entry.data).first);
      } else {
        out.Put(Record::Null);
      }
    }
  }
  // In the order of their ids, since the list was filled as the ids were given out.
  for (const auto& [id, bytes] : blocks) {
    out.Put(Record::PrimitiveArray, id, SizeOf(bytes), Primitive::Byte);
    out.PutBytes(bytes);
  }
  return out.Finish();
}

}  // namespace sorvane
