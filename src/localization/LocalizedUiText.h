// Keeps the text component beside it showing a string id in the current language.
#pragma once

#include "Game.h"

namespace engine {
class Text;
}

namespace sorvane {

class LocalizationManager;

/// A composite format by its id, and the values of its placeholders.
struct FormatedText {
  static void Describe(Type<FormatedText>& type);

  std::string strRefId;
  std::vector<std::string> formatValues;
};

class LocalizedUiText : public Component {
 public:
  static void Describe(Type<LocalizedUiText>& type);

  /// With the id, after every update.
  Event<const std::string&> OnTextUpdated;

  /// Further lines below the main text.
  std::vector<FormatedText> extraTexts;
  bool adjustHorizontalAlignmentToWritingDirection = false;

  const std::string& StrRefId() const { return strRefId; }
  const std::string& Text() const;

  /// Before the component is created, the id is kept and shown at its first frame.
  void UpdateText(std::string_view newStrRefId);
  /// Does nothing while the id is blank.
  void UpdateText();
  void UpdateFont();
  /// Forgets the id; what is shown stays.
  void ClearText() { strRefId.clear(); }

 private:
  void OnCreated() override;
  void OnStarted() override { UpdateText(); }

  std::string strRefId;
  Ref<engine::Text> textComponent;
  Ref<LocalizationManager> localizationManager;
};

/// Carries a string id for others to read, such as the description of a settings row.
class LocalizedTextReference : public Component {
 public:
  static void Describe(Type<LocalizedTextReference>& type) {
    type.Field("strRefId", &LocalizedTextReference::strRefId);
  }

  const std::string& StrRefId() const { return strRefId; }

 private:
  std::string strRefId;
};

}  // namespace sorvane
