/*
 * Maps the file of e-mails to structs and defines when two mails count as equal.
 */
#include "communicator/XmlEmails.h"

namespace sorvane {

// Leaves out obtainableInScene, so mails that differ only there are equal, also when whole
// collections are compared. A new field must be added here by hand to count.
bool XmlEmailsEmail::operator==(const XmlEmailsEmail& other) const {
  return id == other.id && status == other.status && action == other.action && name == other.name &&
         sender == other.sender && date == other.date && text == other.text;
}

void XmlEmailsEmail::Describe(Type<XmlEmailsEmail>& type) {
  type.Field("id", &XmlEmailsEmail::id).XmlAttribute();
  type.Field("status", &XmlEmailsEmail::status);
  type.Field("obtainableInScene", &XmlEmailsEmail::obtainableInScene);
  type.Field("action", &XmlEmailsEmail::action);
  type.Field("name", &XmlEmailsEmail::name);
  type.Field("sender", &XmlEmailsEmail::sender);
  type.Field("date", &XmlEmailsEmail::date);
  type.Field("text", &XmlEmailsEmail::text);
}

void XmlEmailsEmails::Describe(Type<XmlEmailsEmails>& type) {
  type.Field("Email", &XmlEmailsEmails::list).XmlRepeated();
}

void XmlEmails::Describe(Type<XmlEmails>& type) {
  type.XmlRoot("EmailCollection");
  // A single wrapper element lies between the root and the repeated "Email" elements, hence the
  // struct in between.
  type.Field("Emails", &XmlEmails::emails);
}

}  // namespace sorvane
