/*
 * Maps the file of news to structs and defines when two articles count as equal.
 */
#include "communicator/XmlNews.h"

namespace sorvane {

// Written out by hand to leave out obtainableInScene: articles that differ only there are equal,
// and so are collections of them.
bool XmlNewsNews::operator==(const XmlNewsNews& other) const {
  return id == other.id && status == other.status && planet == other.planet && title == other.title &&
         author == other.author && date == other.date && newspaper == other.newspaper && text == other.text;
}

void XmlNewsNews::Describe(Type<XmlNewsNews>& type) {
  type.Field("id", &XmlNewsNews::id).XmlAttribute();
  type.Field("status", &XmlNewsNews::status);
  type.Field("obtainableInScene", &XmlNewsNews::obtainableInScene);
  type.Field("planet", &XmlNewsNews::planet);
  type.Field("title", &XmlNewsNews::title);
  type.Field("author", &XmlNewsNews::author);
  type.Field("date", &XmlNewsNews::date);
  type.Field("newspaper", &XmlNewsNews::newspaper);
  type.Field("text", &XmlNewsNews::text);
}

void XmlNews::Describe(Type<XmlNews>& type) {
  type.XmlRoot("NewsCollection");
  // The articles lie directly under the root, without the wrapper that the e-mails have.
  type.Field("News", &XmlNews::news).XmlRepeated();
}

}  // namespace sorvane
