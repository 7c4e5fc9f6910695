/*
 * Feeds the same bytes to the XML reader of one record type after another. A refused document ends
 * only that type's turn, so the next type still gets the input.
 */
#include <cstdint>

#include "communicator/XmlCases.h"
#include "communicator/XmlClues.h"
#include "communicator/XmlEmails.h"
#include "communicator/XmlGlossary.h"
#include "communicator/XmlNews.h"
#include "dialogs/XmlDialog.h"
#include "dialogs/XmlSubtitles.h"
#include "engine/core/Xml.h"
#include "persistence/GameCell.h"
#include "persistence/GameMetadata.h"
#include "persistence/GameSettings.h"
#include "persistence/GameState.h"

namespace {

using namespace sorvane;

// A reader may refuse a document only by an XmlError, and whatever it accepts must be readable again once written.
template <class Record>
void Try(std::string_view xml) {
  Record record;
  try {
    record = DeserializeFromXml<Record>(xml);
  } catch (const XmlError&) {
    return;
  }
  // This second read stands outside the try, so an XmlError thrown here escapes to the fuzzer as a
  // failure. Its result is not compared with the first record.
  DeserializeFromXml<Record>(SerializeToXml(record));
}

template <class... Records>
void TryAll(std::string_view xml) {
  (Try<Records>(xml), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TryAll<XmlLocalization, XmlDialog, XmlSubtitles, XmlCases, XmlClues, XmlEmails, XmlGlossary, XmlNews, GameMetadata,
         GameSettings, GameState, GameCell>({reinterpret_cast<const char*>(data), size});
  return 0;
}
