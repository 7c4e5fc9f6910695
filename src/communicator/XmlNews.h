// The file of news articles.
#pragma once

#include "Game.h"
#include "localization/XmlLocalization.h"

namespace sorvane {

struct XmlNewsNews {
  std::string id;
  std::string status;
  // Read from the file, but not part of the comparison below.
  std::string obtainableInScene;
  XmlLocalizedStringReference planet;
  XmlLocalizedStringReference title;
  XmlLocalizedStringReference author;
  XmlLocalizedStringReference date;
  XmlLocalizedStringReference newspaper;
  XmlLocalizedStringReference text;

  bool operator==(const XmlNewsNews& other) const;
  static void Describe(Type<XmlNewsNews>& type);
};

// Its defaulted comparison goes through the articles in order and uses their own operator, with
// the field that it skips.
struct XmlNews {
  std::vector<XmlNewsNews> news;

  bool operator==(const XmlNews&) const = default;
  static void Describe(Type<XmlNews>& type);
};

}  // namespace sorvane
