// The dialogue library: reads every dialogue file when it is created, so that none is read while the game is played.
#pragma once

#include "dialogs/Dialog.h"
#include "dialogs/XmlDialog.h"
#include "utility/Singletons.h"

namespace sorvane {

/// Which file holds which dialogue: lines of the form "20=file name".
class DialogIndex {
 public:
  static constexpr std::string_view resourcesIndexFile = "dialogindex";

  /// A line whose number is malformed is logged and skipped.
  explicit DialogIndex(std::string_view text);

  /// Empty for a dialogue without a line.
  std::string GetDialogFilenameWithoutExtension(Dialog id) const;

 private:
  std::map<int, std::string> dialogEnumValueToFileName;
};

class Dialogs : public SceneSingleton<Dialogs> {
 public:
  static constexpr std::string_view DialogsDirectoryResPath = "Dialogs/";

  /// Null if its file is missing or unreadable. Validation evaluates every choice's condition, and so throws for a name
  /// that neither the story flags nor the active director have.
  const XmlDialog* Get(Dialog id, bool doSemanticValidation) const;

 private:
  void OnInstanceCreated() override;
  static std::map<Dialog, XmlDialog> LoadAllDialogs(std::string_view directory);
  static std::optional<XmlDialog> LoadDialog(const std::string& file, Dialog id);

  std::map<Dialog, XmlDialog> dialogs;
};

}  // namespace sorvane
