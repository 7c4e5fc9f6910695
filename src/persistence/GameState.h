// The story's decisions, solved cases, standings and timers, as a savegame keeps them.
#pragma once

#include "Game.h"
#include "persistence/SharedRecord.h"

namespace sorvane {

/// The field names are the element names in stored savegames, and dialogue conditions use them too.
struct GameState {
  /// Empty while no savegame is current.
  static SharedRecord<GameState> Current();
  static void Describe(Type<GameState>& type);

  /// Whether there is a field of that name, of whatever type.
  static bool HasBool(std::string_view variableName);
  /// These throw std::invalid_argument unless the name is a bool's.
  bool GetBool(std::string_view variableName) const;
  void SetBool(std::string_view variableName, bool value);

  bool operator==(const GameState&) const = default;

  bool bDecidedToFollowNoah = false;
  bool escapedInProlog = false;
  bool bVisitedLaura = false;
  int iGoodOrBadCop = 0;
  bool bSolvedVilla = false;
  bool bSolvedDiazEscape = false;
  bool bProtectedBartender = false;
  bool bPromisedToHelpEd = false;
  bool bSentCorrectBoatID = false;
  bool bTalkedToEdAboutDiaz = false;
  bool bToldGaryAboutChief = false;
  bool bSolvedBoatMystery = false;
  bool bTalkedToSheila = false;
  bool bSolvedBannysMurdererCorrectly = false;
  bool bListenedInOnAG = false;
  bool bTalkedToChiefAboutData = false;
  bool bArrestedBrown = false;
  bool bSolvedAdSpot = false;
  bool bSuspectedBrown = false;
  bool bSuspectedAdSpotCEO = false;
  bool bSuspectedCox = false;
  int iAgreedWithZora = 0;
  bool bPayedForEdsSpot = false;
  bool bProtectedSheila = false;
  bool bBetrayedGary = false;
  bool bSolvedMooresMotiveCorrectly = false;
  bool bSidedWithAgencyAboutChurchRaid = false;
  int iStandingWithZora = 0;
  bool bSidedWithAgencyAboutData = false;
  bool bToldZoraToDeliverMessage = false;
  bool bDeliveredMessageToBoyt = false;
  bool bGotMessageFromBoyt = false;
  bool bHadFirstZoraDebate = false;
  bool bPromisedToProtectJames = false;
  bool bGotCox = false;
  bool bCoxBurnedDown = false;
  bool bChurchGuardShot = false;
  bool bSuccessfulHack = false;
  bool bSolvedLiberators = false;
  bool bArrestedDyson = false;
  int relationWithCat = 0;
  bool bLetLauraGoToParty = false;
  bool bTalkedToCatAboutLaurasParty = false;
  bool bTalkedToCatAfterZora = false;
  bool bToldCatAboutAbduction = false;
  bool bLeakedData = false;
  int investigationScore = 0;
  int standingWithChief = 0;
  int numberOfTimesHoraceFed = 0;
  int numberOfTimesHoracePet = 0;
  float totalTimeSpentSitting = 0;
  float totalTimeSpentListeningToTheBand = 0;
};

}  // namespace sorvane
