/*
 * Reads the five content files into the tables that CellData's static functions search. Creating
 * the instance triggers the first load, and ReloadData can repeat it.
 */
#include "persistence/CellData.h"

#include "engine/core/Xml.h"

namespace sorvane {
namespace {

/// A file that the bundle lacks has no entries.
template <class Root>
Root ReadFile(const std::string& name) {
  const auto text = Content::Current().Read(name);
  return text ? DeserializeFromXml<Root>(*text) : Root{};
}

}  // namespace

void CellData::Describe(Type<CellData>& type) {
  type.Field("news", &CellData::news);
  type.Field("emails", &CellData::emails);
  type.Field("cases", &CellData::cases);
  type.Field("clues", &CellData::clues);
  type.Field("glossary", &CellData::glossary);
}

void CellData::OnInstanceCreated() { ReloadData(); }

// Uses the file names as they are now. A file that is missing leaves its table empty, even if an
// earlier load had filled it.
void CellData::ReloadData() {
  newsXml_.Fill(ReadFile<XmlNews>(news).news);
  emailsXml_.Fill(ReadFile<XmlEmails>(emails).emails.list);
  casesXml_.Fill(ReadFile<XmlCases>(cases).cases);
  locationsXml_.Fill(ReadFile<XmlClues>(clues).locations);
  glossaryXml_.Fill(ReadFile<XmlGlossary>(glossary).categories);
}

}  // namespace sorvane
