/*
 * Lets the story's variables be reached by name, through the field table that Describe fills. The
 * bool accessors go through BoolNamed, which finds the field in that table and yields a reference
 * into the given state, so reading and writing share one lookup and its checks. Current reaches
 * the current savegame's record through SavegameManager. A member left out of Describe would still
 * exist and compare, but no name would lead to it.
 */
#include "persistence/GameState.h"

#include "persistence/SavegameManager.h"

namespace sorvane {
namespace {

// The reference points into the caller's state and is valid no longer than that state.
bool& BoolNamed(GameState& state, std::string_view name) {
  const FieldInfo* field = TypeOf<GameState>().FindField(name);
  bool* value = field ? field->In<bool>(&state) : nullptr;
  // Covers two cases at once: a name that no field has, and a field that is not a bool.
  // iGoodOrBadCop is found but is an int, so it ends here too.
  if (!value) throw std::invalid_argument(fmt::format("The game state has no bool named '{}'", name));
  return *value;
}

}  // namespace

// The member pointer picks which of the savegame's four records is wanted.
SharedRecord<GameState> GameState::Current() { return SavegameManager::CurrentRecord(&ISavegame::gameState); }

bool GameState::HasBool(std::string_view variableName) {
  // Asks the type's table alone, so no state is needed. True is no promise for GetBool:
  // relationWithCat is found here, yet GetBool throws for it.
  return TypeOf<GameState>().FindField(variableName) != nullptr;
}

bool GameState::GetBool(std::string_view variableName) const {
  // BoolNamed takes a mutable state so that SetBool can share it. Nothing is written through the
  // cast: the bool is copied out at once.
  return BoolNamed(const_cast<GameState&>(*this), variableName);
}

// A wrong name throws before the assignment, so the state stays as it was.
void GameState::SetBool(std::string_view variableName, bool value) { BoolNamed(*this, variableName) = value; }

void GameState::Describe(Type<GameState>& type) {
  type.XmlRoot("gamestate");
  type.Field("bDecidedToFollowNoah", &GameState::bDecidedToFollowNoah);
  // A prefix is no sure sign of the type: this is a bool without the b, and relationWithCat an int
  // without the i.
  type.Field("escapedInProlog", &GameState::escapedInProlog);
  type.Field("bVisitedLaura", &GameState::bVisitedLaura);
  type.Field("iGoodOrBadCop", &GameState::iGoodOrBadCop);
  type.Field("bSolvedVilla", &GameState::bSolvedVilla);
  type.Field("bSolvedDiazEscape", &GameState::bSolvedDiazEscape);
  type.Field("bProtectedBartender", &GameState::bProtectedBartender);
  type.Field("bPromisedToHelpEd", &GameState::bPromisedToHelpEd);
  type.Field("bSentCorrectBoatID", &GameState::bSentCorrectBoatID);
  type.Field("bTalkedToEdAboutDiaz", &GameState::bTalkedToEdAboutDiaz);
  type.Field("bToldGaryAboutChief", &GameState::bToldGaryAboutChief);
  type.Field("bSolvedBoatMystery", &GameState::bSolvedBoatMystery);
  type.Field("bTalkedToSheila", &GameState::bTalkedToSheila);
  type.Field("bSolvedBannysMurdererCorrectly", &GameState::bSolvedBannysMurdererCorrectly);
  type.Field("bListenedInOnAG", &GameState::bListenedInOnAG);
  type.Field("bTalkedToChiefAboutData", &GameState::bTalkedToChiefAboutData);
  type.Field("bArrestedBrown", &GameState::bArrestedBrown);
  type.Field("bSolvedAdSpot", &GameState::bSolvedAdSpot);
  type.Field("bSuspectedBrown", &GameState::bSuspectedBrown);
  type.Field("bSuspectedAdSpotCEO", &GameState::bSuspectedAdSpotCEO);
  type.Field("bSuspectedCox", &GameState::bSuspectedCox);
  type.Field("iAgreedWithZora", &GameState::iAgreedWithZora);
  type.Field("bPayedForEdsSpot", &GameState::bPayedForEdsSpot);
  type.Field("bProtectedSheila", &GameState::bProtectedSheila);
  type.Field("bBetrayedGary", &GameState::bBetrayedGary);
  type.Field("bSolvedMooresMotiveCorrectly", &GameState::bSolvedMooresMotiveCorrectly);
  type.Field("bSidedWithAgencyAboutChurchRaid", &GameState::bSidedWithAgencyAboutChurchRaid);
  type.Field("iStandingWithZora", &GameState::iStandingWithZora);
  type.Field("bSidedWithAgencyAboutData", &GameState::bSidedWithAgencyAboutData);
  type.Field("bToldZoraToDeliverMessage", &GameState::bToldZoraToDeliverMessage);
  type.Field("bDeliveredMessageToBoyt", &GameState::bDeliveredMessageToBoyt);
  type.Field("bGotMessageFromBoyt", &GameState::bGotMessageFromBoyt);
  type.Field("bHadFirstZoraDebate", &GameState::bHadFirstZoraDebate);
  type.Field("bPromisedToProtectJames", &GameState::bPromisedToProtectJames);
  type.Field("bGotCox", &GameState::bGotCox);
  type.Field("bCoxBurnedDown", &GameState::bCoxBurnedDown);
  type.Field("bChurchGuardShot", &GameState::bChurchGuardShot);
  type.Field("bSuccessfulHack", &GameState::bSuccessfulHack);
  type.Field("bSolvedLiberators", &GameState::bSolvedLiberators);
  type.Field("bArrestedDyson", &GameState::bArrestedDyson);
  type.Field("relationWithCat", &GameState::relationWithCat);
  type.Field("bLetLauraGoToParty", &GameState::bLetLauraGoToParty);
  type.Field("bTalkedToCatAboutLaurasParty", &GameState::bTalkedToCatAboutLaurasParty);
  type.Field("bTalkedToCatAfterZora", &GameState::bTalkedToCatAfterZora);
  type.Field("bToldCatAboutAbduction", &GameState::bToldCatAboutAbduction);
  type.Field("bLeakedData", &GameState::bLeakedData);
  type.Field("investigationScore", &GameState::investigationScore);
  type.Field("standingWithChief", &GameState::standingWithChief);
  type.Field("numberOfTimesHoraceFed", &GameState::numberOfTimesHoraceFed);
  type.Field("numberOfTimesHoracePet", &GameState::numberOfTimesHoracePet);
  // The only two floats of the state; GetBool and SetBool refuse them.
  type.Field("totalTimeSpentSitting", &GameState::totalTimeSpentSitting);
  type.Field("totalTimeSpentListeningToTheBand", &GameState::totalTimeSpentListeningToTheBand);
}

}  // namespace sorvane
