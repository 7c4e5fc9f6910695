// The communicator's read-only content: all news, e-mails, cases, clue locations and glossary categories, by id.
#pragma once

#include "Game.h"
#include "communicator/XmlCases.h"
#include "communicator/XmlClues.h"
#include "communicator/XmlEmails.h"
#include "communicator/XmlGlossary.h"
#include "communicator/XmlNews.h"
#include "utility/Singletons.h"

namespace sorvane {

/// Ids come in file order. The Get functions throw std::out_of_range for an id that the content lacks.
class CellData : public SceneSingleton<CellData> {
 public:
  // Only the file names are described; the tables are not, as ReloadData derives them from the
  // files.
  static void Describe(Type<CellData>& type);

  static std::vector<std::string> AllNewsIds() { return Instance()->newsXml_.Ids(); }
  static std::vector<std::string> AllEmailsIds() { return Instance()->emailsXml_.Ids(); }
  static std::vector<std::string> AllCasesIds() { return Instance()->casesXml_.Ids(); }
  static std::vector<std::string> AllLocationsIds() { return Instance()->locationsXml_.Ids(); }
  static std::vector<std::string> AllGlossaryCategoriesIds() { return Instance()->glossaryXml_.Ids(); }

  // The Has functions let a caller test an id where the matching Get function would throw.
  static bool HasNews(std::string_view id) { return Instance()->newsXml_.Has(id); }
  static bool HasEmail(std::string_view id) { return Instance()->emailsXml_.Has(id); }
  static bool HasCase(std::string_view id) { return Instance()->casesXml_.Has(id); }
  static bool HasLocation(std::string_view id) { return Instance()->locationsXml_.Has(id); }
  static bool HasGlossaryCategory(std::string_view id) { return Instance()->glossaryXml_.Has(id); }

  // The Get functions return a reference into the table, which ReloadData empties, so copy what
  // must outlive a reload.
  static const XmlNewsNews& GetNews(std::string_view id) { return Instance()->newsXml_.At(id); }
  static const XmlEmailsEmail& GetEmail(std::string_view id) { return Instance()->emailsXml_.At(id); }
  static const XmlCasesCase& GetCase(std::string_view id) { return Instance()->casesXml_.At(id); }
  static const XmlCluesLocation& GetLocation(std::string_view id) { return Instance()->locationsXml_.At(id); }
  static const XmlGlossaryCategory& GetGlossaryCategory(std::string_view id) { return Instance()->glossaryXml_.At(id); }

  void ReloadData();

  /// The five files' names in the bundle.
  std::string news = "cell/news.xml";
  std::string emails = "cell/emails.xml";
  std::string cases = "cell/cases.xml";
  // This file fills the location table, since clues are held inside their locations.
  std::string clues = "cell/clues.xml";
  std::string glossary = "cell/glossary.xml";

 protected:
  void OnInstanceCreated() override;

 private:
  // Keeps the entries of one file in a vector, which preserves their order; lookups search it from
  // the front by id.
  template <class Entry>
  class Table {
   public:
    /// A later entry of the same id takes the earlier one's place.
    void Fill(std::vector<Entry> entries) {
      // Without this, a reload would keep entries that the file no longer has.
      entries_.clear();
      for (Entry& entry : entries) {
        // Searches what has been stored so far. For the ids a, b, a the third entry finds the
        // first and overwrites it, so the table holds the last a, then b.
        const auto earlier = std::ranges::find(entries_, entry.id, &Entry::id);
        (earlier == entries_.end() ? entries_.emplace_back() : *earlier) = std::move(entry);
      }
    }
    std::vector<std::string> Ids() const {
      std::vector<std::string> ids;
      for (const Entry& entry : entries_) ids.push_back(entry.id);
      return ids;
    }
    bool Has(std::string_view id) const { return std::ranges::count(entries_, id, &Entry::id) > 0; }
    const Entry& At(std::string_view id) const {
      const auto entry = std::ranges::find(entries_, id, &Entry::id);
      // The message names the entry type and the id, so that a wrong id can be traced.
      if (entry == entries_.end()) throw std::out_of_range(fmt::format("There is no {} '{}'", TypeName<Entry>(), id));
      return *entry;
    }

   private:
    // Ids are unique here because Fill is the only writer, so At can take the first match.
    std::vector<Entry> entries_;
  };

  Table<XmlNewsNews> newsXml_;
  Table<XmlEmailsEmail> emailsXml_;
  Table<XmlCasesCase> casesXml_;
  Table<XmlCluesLocation> locationsXml_;
  Table<XmlGlossaryCategory> glossaryXml_;
};

}  // namespace sorvane
