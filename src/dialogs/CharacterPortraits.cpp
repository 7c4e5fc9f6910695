#include "dialogs/CharacterPortraits.h"

#include "scenes/SceneHandler.h"

namespace sorvane {
namespace {

/// Every face, with the emotions that it has besides Normal.
const std::map<std::string_view, std::vector<std::string_view>> kFaces = {
    {"agent-kumar", {}},
    {"albert", {}},
    {"antoni", {"Annoyed"}},
    {"arjan", {"Determined"}},
    {"attorney-general", {"Annoyed"}},
    {"bartender", {"Confessing", "Annoyed"}},
    {"boyt", {"Squint"}},
    {"brown", {"Worried"}},
    {"catherine", {"Angry", "Surprised", "Annoyed", "Smile", "Worried", "TearEyed", "Panicked"}},
    {"caulroy", {}},
    {"chief", {"EyesClosed", "Secretive"}},
    {"cook", {"Smile"}},
    {"cox", {"Angry", "Annoyed", "Smile"}},
    {"dyson", {"ClenchedJaw", "Surprised", "Grim", "Smile"}},
    {"ed", {"Smile", "Skeptical", "Shout"}},
    {"gary",
     {"Annoyed", "Frown", "Angry", "Grim", "LookAround", "LookAround2", "Skeptical", "Panicked", "Worried", "InPain"}},
    {"gonzalez", {"Upset", "Skeptical", "Worried"}},
    {"greg", {"Sick"}},
    {"grindel", {"Upset", "Excited"}},
    {"guard", {"Thinking", "Grumpy"}},
    {"harbor-master", {"Skeptical", "Sorry"}},
    {"harry", {"Sorry", "Curious"}},
    {"holloway", {}},
    {"horace", {"Feed", "Pet"}},
    {"kim", {"Annoyed"}},
    {"larren", {"Shaken", "Worried"}},
    {"laura", {"LookAway", "LookAwaySmile", "Skeptical", "Smile", "Worried", "Scared"}},
    {"lawyer", {"Glitched1", "Glitched2"}},
    {"lila", {"Terrified", "Worried", "Tired", "Gagged"}},
    {"dora", {"Annoyed", "Agitated", "Smile", "Skeptical"}},
    {"moon", {"Determined"}},
    {"moore", {"Thinking", "InPain", "Determined"}},
    {"morten", {"Concerned", "Annoyed"}},
    {"mrs-moore", {"Annoyed", "Worried", "Melancholy"}},
    {"mrs-norton", {"Surprised", "Annoyed"}},
    {"ms-cox", {"SlightlySad", "Surprised"}},
    {"ms-hendricks", {}},
    {"dize",
     {"Angry", "Annoyed", "EyesClosed", "Smile", "Confused", "Agitated", "Frown", "InPain", "Relieved", "Devastated"}},
    {"noah", {"Agitated", "Annoyed", "Smile"}},
    {"officer-black", {}},
    {"officer-marquez", {"Annoyed", "Shushing"}},
    {"officer-wong", {}},
    {"pianist", {"Thinking", "Smiling", "Smoking"}},
    {"port-ai", {}},
    {"punk", {"Smirk", "Skeptical"}},
    {"quinn", {"Distrustful", "Sad", "Smoke"}},
    {"receptionist", {"Nervous", "Smile"}},
    {"reporter", {}},
    {"rob", {"Annoyed", "Surprised", "Yelling"}},
    {"saito", {"Worried", "Focussed", "Smile", "Surprised"}},
    {"sheila", {"Annoyed", "Pleading", "Smile"}},
    {"smarthome", {}},
    {"smith", {"Angry", "Annoyed"}},
    {"system", {}},
    {"teacher", {"Smile", "Skeptical", "Worried"}},
    {"temple-guard", {"Skeptical"}},
    {"thompson", {"Smile", "Frown"}},
    {"waitress", {}},
    {"williams", {"RaisedBrows", "Grim"}},
    {"woman", {"Panicked", "Agitated"}},
    {"yeung", {"Smirk", "Skeptical", "Focussed"}},
    {"zora", {"Frown", "Skeptical", "SlightlySad", "Grim"}},
};

/// Two different guards speak under one id.
std::string_view FaceOf(std::string_view characterId) {
  if (characterId != "guard") return characterId;
  const Ref<SceneHandler> handler = SceneHandler::Instance();
  return handler && handler->CurrentStoryScene() == StorySceneId::I4_2 ? "guard" : "temple-guard";
}

}  // namespace

void CharacterPortraits::Describe(Type<CharacterPortraits>& type) {
  type.Field("PortraitNotFound", &CharacterPortraits::PortraitNotFound);
}

Asset<Sprite> CharacterPortraits::GetPortrait(std::string_view characterId, std::string_view characterEmotion) const {
  const auto face = kFaces.find(FaceOf(characterId));
  if (face == kFaces.end()) return PortraitNotFound;
  if (characterEmotion != kNormal && std::ranges::count(face->second, characterEmotion) == 0) {
    Log::Error("Expression {} for {} not found!", characterEmotion, characterId);
    return PortraitNotFound;
  }
  // Moon always looks determined.
  return Asset<Sprite>(fmt::format("portraits/{}.{}", face->first, characterId == "moon" ? kNormal : characterEmotion));
}

}  // namespace sorvane
