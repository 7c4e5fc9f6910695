// The file of cases: each is a sheet with blanks, and the answers that the player can put into them.
#pragma once

#include "Game.h"
#include "localization/XmlLocalization.h"

namespace sorvane {

struct XmlCasesCaseStatusItem {
  /// The name of a StorySceneId.
  std::string storySceneId;

  bool operator==(const XmlCasesCaseStatusItem&) const = default;
  static void Describe(Type<XmlCasesCaseStatusItem>& type);
};

/// From which story scene on a case has which state, as long as the savegame holds none.
struct XmlCasesCaseStatus {
  std::optional<XmlCasesCaseStatusItem> ongoing;
  std::optional<XmlCasesCaseStatusItem> waiting;
  std::optional<XmlCasesCaseStatusItem> closed;
  std::optional<XmlCasesCaseStatusItem> hidden;

  bool operator==(const XmlCasesCaseStatus&) const = default;
  static void Describe(Type<XmlCasesCaseStatus>& type);
};

/// One answer.
struct XmlCasesCaseOptionAttribute : XmlLocalizedStringReference {
  std::string id;

  bool operator==(const XmlCasesCaseOptionAttribute&) const = default;
  static void Describe(Type<XmlCasesCaseOptionAttribute>& type);
};

/// One blank.
struct XmlCasesCaseOption {
  std::string id;
  XmlLocalizedStringReference name;
  /// The first is the default.
  std::vector<XmlCasesCaseOptionAttribute> attributes;

  /// The first of that id; throws std::out_of_range.
  const XmlCasesCaseOptionAttribute& GetAttribute(std::string_view attributeId) const;

  bool operator==(const XmlCasesCaseOption&) const = default;
  static void Describe(Type<XmlCasesCaseOption>& type);
};

struct XmlCasesCase {
  std::string id;
  XmlCasesCaseStatus defaultStatusByScene;
  XmlLocalizedStringReference name;
  XmlLocalizedStringReference caseNumber;
  /// The text into which the answers are filled.
  XmlLocalizedStringReference cloze;
  /// What the question before submitting says: who acts on the answers.
  XmlLocalizedStringReference confirm;
  std::vector<XmlCasesCaseOption> options;

  /// The first of that id; throws std::out_of_range.
  const XmlCasesCaseOption& GetOption(std::string_view optionId) const;

  bool operator==(const XmlCasesCase&) const = default;
  static void Describe(Type<XmlCasesCase>& type);
};

struct XmlCases {
  std::vector<XmlCasesCase> cases;

  bool operator==(const XmlCases&) const = default;
  static void Describe(Type<XmlCases>& type);
};

}  // namespace sorvane
