// The file of e-mails.
#pragma once

#include "Game.h"
#include "localization/XmlLocalization.h"

namespace sorvane {

struct XmlEmailsEmail {
  std::string id;
  std::string status;
  std::string obtainableInScene;
  /// The scene event that the first reading dispatches; "0" for none.
  std::string action;
  /// The subject.
  XmlLocalizedStringReference name;
  XmlLocalizedStringReference sender;
  XmlLocalizedStringReference date;
  XmlLocalizedStringReference text;

  bool operator==(const XmlEmailsEmail& other) const;
  static void Describe(Type<XmlEmailsEmail>& type);
};

struct XmlEmailsEmails {
  std::vector<XmlEmailsEmail> list;

  bool operator==(const XmlEmailsEmails&) const = default;
  static void Describe(Type<XmlEmailsEmails>& type);
};

struct XmlEmails {
  XmlEmailsEmails emails;

  bool operator==(const XmlEmails&) const = default;
  static void Describe(Type<XmlEmails>& type);
};

}  // namespace sorvane
