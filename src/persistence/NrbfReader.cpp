// Reads in two steps: the records into a table of nodes, then the wanted value out of that table. The input may be
// anything, so every length, reference and depth is checked, and only the container's own classes are let in.
#include <algorithm>
#include <map>

#include "persistence/Nrbf.h"
#include "persistence/NrbfFormat.h"

namespace sorvane {
namespace {

using namespace nrbf;

// Bounds the recursion of ReadObject: depths 0 to 7 are let in, so nested input cannot exhaust the
// stack.
constexpr int kMaxDepth = 8;
// The largest class let in is a list, with its items, size and version.
constexpr int kMaxMembers = 3;
/// Runs of nulls and shared references let a few bytes stand for many, so their sums are limited too.
constexpr int kMaxArrayCells = 1 << 16;
// 64 MiB, summed over all strings and byte arrays copied out of one graph.
constexpr std::size_t kMaxCopiedBytes = std::size_t{64} << 20;

// Thrown for any breach of the format and caught in ConvertFromBinary, which turns it into an
// empty result.
struct Malformed {};

void Require(bool condition) {
  if (!condition) throw Malformed{};
}

// Takes the input from front to back. What it hands out are views, so the caller's bytes must
// outlive them.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : rest_(bytes) {}

  // All reading ends up here, so this one check covers every length. The count is 64 bits wide so
  // that a product such as count * 4 arrives without overflow, and a negative one is refused
  // before it can turn into a huge unsigned size.
  std::string_view Bytes(std::int64_t count) {
    Require(count >= 0 && count <= std::ssize(rest_));
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  template <class T = std::uint8_t>
  T Byte() {
    // The enums have a fixed underlying type, so an unlisted byte is still a valid value and can
    // be refused later.
    return static_cast<T>(Bytes(1).front());
  }

  int Int() {
    std::uint32_t number = 0;
    // Lowest byte first: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 300, and four times FF gives -1.
    for (int shift = 0; shift < 32; shift += 8) number |= std::uint32_t{Byte()} << shift;
    return static_cast<int>(number);
  }

  std::string_view Text() {
    std::int64_t length = 0;
    // Seven bits per byte, lowest first, with the top bit meaning that more follow: AC 02 gives 44
    // + (2 << 7) = 300. Five bytes are the limit; if the fifth still asks for more, the input is
    // refused.
    for (int shift = 0; shift < 35; shift += 7) {
      const std::uint8_t byte = Byte();
      length |= std::int64_t{byte & 0x7f} << shift;
      if (byte < 0x80) return Bytes(length);
    }
    throw Malformed{};
  }

 private:
  std::string_view rest_;
};

enum class Kind { Container, Entry, EntryList, IntList, Int, String, EntryArray, ByteArray, IntArray };

/// A member or an array's cell.
struct Slot {
  enum class Holds { Null, Number, Reference } holds = Holds::Null;
  // The number itself or the id of the object referred to, depending on `holds`.
  int value = 0;
};

struct Node {
  Kind kind{};
  std::vector<Slot> slots;
  /// Of a class: which members are bare numbers rather than records.
  std::vector<bool> isNumber;
  // The content of a string or primitive array, as a view into the input; empty for the other
  // kinds.
  std::string_view bytes;
};

// Names and order of the members must match exactly, because the Extract methods and Entries pick
// slots by position. A list's name is compared by prefix only, as the rest names a library.
Kind KindOfClass(std::string_view name, const std::vector<std::string_view>& members) {
  const auto has = [&](std::initializer_list<std::string_view> wanted) { return std::ranges::equal(members, wanted); };
  if (name == kContainerClass && has({"allDataBytes", "commonData"})) return Kind::Container;
  if (name == kEntryClass && has({"key", "data"})) return Kind::Entry;
  if (name == kIntClass && has({"m_value"})) return Kind::Int;
  Require(has({"_items", "_size", "_version"}));
  if (name.starts_with(kEntryListPrefix)) return Kind::EntryList;
  Require(name.starts_with(kIntListPrefix));
  return Kind::IntList;
}

class Graph {
 public:
  // The header gives the root's id, a header id that is ignored, and the version 1.0. References
  // are only stored here and looked up during extraction, so an object may be mentioned before it
  // is read.
  explicit Graph(std::string_view bytes) : in_(bytes) {
    Require(in_.Byte<Record>() == Record::Header);
    root_ = {Slot::Holds::Reference, in_.Int()};
    in_.Int();
    Require(in_.Int() == 1 && in_.Int() == 0);
    for (Record record = NextRecord(); record != Record::End; record = NextRecord()) ReadObject(record, 0);
  }

  void Extract(int& value) { value = Number(At(root_, Kind::Int).slots[0]); }
  void Extract(std::string& value) { value = Copy(root_, Kind::String); }

  void Extract(std::vector<int>& value) {
    const Node& list = At(root_, Kind::IntList);
    // The array may have more room than the list has items: four cells and a size of 3 give the
    // first three. A size beyond the array fails when the cursor runs out.
    Cursor items(At(list.slots[0], Kind::IntArray).bytes);
    Require(Number(list.slots[1]) >= 0);
    for (int left = Number(list.slots[1]); left > 0; --left) value.push_back(items.Int());
  }

  void Extract(GeneralData& value) {
    const Node& container = At(root_, Kind::Container);
    value = {Entries(container.slots[0]), Entries(container.slots[1])};
  }

 private:
  // Library records may stand before any other record, so they are skipped here, several in a row
  // if need be.
  Record NextRecord() {
    auto record = in_.Byte<Record>();
    for (; record == Record::Library; record = in_.Byte<Record>()) {
      in_.Int();
      in_.Text();
    }
    return record;
  }

  Slot ReadSlot(Record record, int depth) {
    if (record == Record::Null) return {};
    // An object written in place is stored in the table like any other and the slot keeps only its
    // id, so extraction treats both forms alike.
    return {Slot::Holds::Reference, record == Record::Reference ? in_.Int() : ReadObject(record, depth + 1)};
  }

  /// Returns the object's id.
  int ReadObject(Record record, int depth) {
    Require(depth < kMaxDepth);
    const int id = in_.Int();
    Node node = ReadHead(record);
    // The node goes into the table before its members are read: a nested object may then reuse
    // this class's layout, and one that repeats the id is refused. References into a std::map
    // survive the insertions made meanwhile.
    const auto [entry, isNew] = nodes_.emplace(id, std::move(node));
    Require(isNew);
    Node& added = entry->second;
    if (added.kind == Kind::EntryArray) ReadCells(added.slots, depth);
    for (const bool isNumber : added.isNumber) {
      added.slots.push_back(isNumber ? Slot{Slot::Holds::Number, in_.Int()} : ReadSlot(NextRecord(), depth));
    }
    return id;
  }

  /// All of an object's record but its members or cells.
  Node ReadHead(Record record) {
    switch (record) {
      case Record::String: return {.kind = Kind::String, .bytes = in_.Text()};
      case Record::SystemClass:
      case Record::Class: return ReadClass(record == Record::Class);
      case Record::ClassWithId: {
        // Such a record has only the id of an earlier object whose class layout it repeats. Only
        // class nodes have a filled `isNumber`, which is how strings and arrays are turned away.
        const auto like = nodes_.find(in_.Int());
        Require(like != nodes_.end() && !like->second.isNumber.empty());
        return {.kind = like->second.kind, .isNumber = like->second.isNumber};
      }
      case Record::PrimitiveArray: {
        const std::int64_t count = in_.Int();
        const auto item = in_.Byte<Primitive>();
        if (item == Primitive::Byte) return {.kind = Kind::ByteArray, .bytes = in_.Bytes(count)};
        Require(item == Primitive::Int32);
        return {.kind = Kind::IntArray, .bytes = in_.Bytes(count * 4)};
      }
      case Record::Array: {
        Require(in_.Byte() == 0 && in_.Int() == 1);  // A plain array of rank one.
        const int count = in_.Int();
        // The count is checked against what is left for the whole graph before the cells are
        // allocated. After an array of 40000, 25536 cells remain, so a second one of 30000 is
        // refused.
        Require(count >= 0 && count <= cellsLeft_ && in_.Byte<Member>() == Member::Class && in_.Text() == kEntryClass);
        in_.Int();
        cellsLeft_ -= count;
        return {.kind = Kind::EntryArray, .slots = std::vector<Slot>(count)};
      }
      default: throw Malformed{};
    }
  }

  Node ReadClass(bool hasLibrary) {
    const std::string_view name = in_.Text();
    const int count = in_.Int();
    Require(count > 0 && count <= kMaxMembers);
    std::vector<std::string_view> members(count);
    for (auto& member : members) member = in_.Text();
    Node node{.kind = KindOfClass(name, members)};
    // The type codes of all members come first and their details follow in the same order. Bytes
    // takes all the codes at once, so the cursor already stands at the first detail when the loop
    // starts.
    for (const char declared : in_.Bytes(count)) {
      const auto member = static_cast<Member>(declared);
      node.isNumber.push_back(member == Member::Primitive);
      if (member == Member::Primitive) {
        Require(in_.Byte<Primitive>() == Primitive::Int32);
      } else if (member == Member::PrimitiveArray) {
        in_.Byte();
      } else if (member == Member::SystemClass || member == Member::Class) {
        in_.Text();
        if (member == Member::Class) in_.Int();
      } else {
        Require(member == Member::String);
      }
    }
    // Only Record::Class ends with a library id; reading one for a system class would swallow the
    // first member.
    if (hasLibrary) in_.Int();
    return node;
  }

  void ReadCells(std::vector<Slot>& cells, int depth) {
    for (std::ptrdiff_t next = 0; next < std::ssize(cells);) {
      const Record record = NextRecord();
      if (record == Record::FewNulls || record == Record::ManyNulls) {
        const int nulls = record == Record::FewNulls ? in_.Byte() : in_.Int();
        // Comparing with the cells left avoids a sum that could overflow. Skipped cells are
        // already null from their construction.
        Require(nulls > 0 && nulls <= std::ssize(cells) - next);
        next += nulls;
      } else {
        cells[next++] = ReadSlot(record, depth);
      }
    }
  }

  // The check of the kind is what allows callers to index the slots without looking at their
  // number.
  const Node& At(Slot slot, Kind kind) const {
    const auto node = nodes_.find(slot.value);
    Require(slot.holds == Slot::Holds::Reference && node != nodes_.end() && node->second.kind == kind);
    return node->second;
  }

  static int Number(Slot slot) {
    Require(slot.holds == Slot::Holds::Number);
    return slot.value;
  }

  std::string Copy(Slot slot, Kind kind) {
    const std::string_view bytes = At(slot, kind).bytes;
    // Counted before copying, because many entries may share one array: of a 1 MiB block, no more
    // than 64 copies are made.
    copiedBytes_ += bytes.size();
    Require(copiedBytes_ <= kMaxCopiedBytes);
    return std::string(bytes);
  }

  std::vector<DataBytes> Entries(Slot slot) {
    const Node& list = At(slot, Kind::EntryList);
    const std::vector<Slot>& cells = At(list.slots[0], Kind::EntryArray).slots;
    const int count = Number(list.slots[1]);
    // Cells beyond the list's size are never looked at, but a null cell within it is refused by
    // At.
    Require(count >= 0 && count <= std::ssize(cells));
    std::vector<DataBytes> entries(count);
    for (int i = 0; i < count; ++i) {
      const std::vector<Slot>& members = At(cells[i], Kind::Entry).slots;
      entries[i].key = Copy(members[0], Kind::String);
      // Null data stays an empty optional, which differs from an array of no bytes.
      if (members[1].holds != Slot::Holds::Null) entries[i].data = Copy(members[1], Kind::ByteArray);
    }
    return entries;
  }

  Cursor in_;
  Slot root_;
  std::map<int, Node> nodes_;
  int cellsLeft_ = kMaxArrayCells;
  std::size_t copiedBytes_ = 0;
};

}  // namespace

template <class T>
std::optional<T> ConvertFromBinary(std::string_view bytes) {
  try {
    T value{};
    // The value owns copies of all it needs, so it may outlive both the graph and the input. Only
    // Malformed is caught; a failed allocation passes through.
    Graph(bytes).Extract(value);
    return value;
  } catch (const Malformed&) {
    return std::nullopt;
  }
}

// The template's body is visible only here, so these four are the types that other sources can
// link against.
template std::optional<int> ConvertFromBinary(std::string_view);
template std::optional<std::string> ConvertFromBinary(std::string_view);
template std::optional<std::vector<int>> ConvertFromBinary(std::string_view);
template std::optional<GeneralData> ConvertFromBinary(std::string_view);

}  // namespace sorvane
