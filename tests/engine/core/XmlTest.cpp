/*
 * Checks how described types turn into XML text and back. Describe lists the fields of Label and
 * Parcel and how each is written; SerializeToXml and DeserializeFromXml both work from that list,
 * so its order is the order of the elements. The defaulted comparisons let a whole value be
 * checked at once after a round trip.
 */
#include "engine/core/Xml.h"

#include <gmock/gmock.h>

#include "engine/core/DateTime.h"

namespace engine {
namespace {

enum class Size { Small, Large };

struct Label {
  std::string id;
  std::optional<std::string> text;

  bool operator==(const Label&) const = default;
  static void Describe(Type<Label>& type) {
    type.Field("id", &Label::id).XmlAttribute();
    type.Field("text", &Label::text).XmlText();
  }
};

struct Parcel {
  int weight = 7;
  Size size = Size::Small;
  std::optional<std::string> note;
  std::vector<std::string> stops;
  std::vector<Label> labels;
  DateTime sent;

  bool operator==(const Parcel&) const = default;
  static void Describe(Type<Parcel>& type) {
    type.XmlRoot("parcel");
    type.Field("weight", &Parcel::weight);
    type.Field("size", &Parcel::size);
    type.Field("note", &Parcel::note);
    type.Field("stops", &Parcel::stops);
    // XmlRepeated puts each label straight into the parcel, without the enclosing element that
    // stops gets.
    type.Field("label", &Parcel::labels).XmlRepeated();
    type.Field("sent", &Parcel::sent);
  }
};

TEST(Xml, WritesFieldsInOrderAndReadsThemBack) {
  const Parcel parcel{
      2, Size::Large, {}, {" ", ""}, {{"a\"", "<b> & ü"}, {"b", {}}}, *DateTime::Parse("2026-03-01T20:15:30.25-01:30")};
  const std::string xml = SerializeToXml(parcel);
  EXPECT_EQ(xml, R"(<?xml version="1.0" encoding="utf-8"?>
<parcel xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <weight>2</weight>
  <size>Large</size>
  <stops>
    <string> </string>
    <string />
  </stops>
  <label id="a&quot;">&lt;b&gt; &amp; ü</label>
  <label id="b" />
  <sent>2026-03-01T20:15:30.25-01:30</sent>
</parcel>
)");
  EXPECT_EQ(DeserializeFromXml<Parcel>(xml), parcel);
}

TEST(Xml, AbsentDiffersFromEmptyAndUnknownElementsAreIgnored) {
  // The weight of 1 lies inside the unknown element and is skipped with it, so the default of 7
  // stays.
  EXPECT_EQ(DeserializeFromXml<Parcel>("<parcel><colour><weight>1</weight></colour></parcel>"), Parcel{});
  EXPECT_EQ(DeserializeFromXml<Parcel>("<parcel><note/><weight> 3\n</weight></parcel>"),
            (Parcel{.weight = 3, .note = ""}));
  EXPECT_THAT(SerializeToXml(Parcel{}), testing::HasSubstr("<sent>0001-01-01T00:00:00</sent>"));
}

TEST(Xml, RefusesWhatItCannotRead) {
  // Names of enumerators must match in case, days must exist in the calendar, and an offset of +1
  // lacks its full hours and minutes.
  for (const char* xml :
       {"", "<parcel>", "<letter/>", "<parcel><weight>heavy</weight></parcel>", "<parcel><size>large</size></parcel>",
        "<parcel><sent>2026-02-30T00:00:00</sent></parcel>", "<parcel><sent>2026-02-03T00:00:00+1</sent></parcel>"}) {
    EXPECT_THROW(DeserializeFromXml<Parcel>(xml), XmlError) << xml;
  }
}

}  // namespace
}  // namespace engine
