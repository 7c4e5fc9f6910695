/*
 * Turns a speaker, a scene and an emotion into the sprite name of a face, out of one fixed table.
 * GetPortrait asks the SceneHandler for the current story scene, has SpritesOf build the speaker's
 * map from emotion to sprite name, and picks one entry from it. SpritesOf is static and takes the
 * scene as an argument, so it needs neither a component nor a running scene. An id that the table
 * lacks yields an empty map, and that is how GetPortrait tells an unknown speaker from an unknown
 * emotion.
 */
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
std::string_view FaceOf(std::string_view characterId, StorySceneId scene) {
  // In I4_2 "guard" keeps its own face, with Thinking and Grumpy. In any other scene, None
  // included, it becomes "temple-guard", which has Skeptical instead.
  return characterId == "guard" && scene != StorySceneId::I4_2 ? "temple-guard" : characterId;
}

}  // namespace

// The reference is to the table itself, which lasts as long as the program, so a caller may hold
// on to it.
const std::map<std::string_view, std::vector<std::string_view>>& CharacterPortraits::Faces() { return kFaces; }

void CharacterPortraits::Describe(Type<CharacterPortraits>& type) {
  type.Field("PortraitNotFound", &CharacterPortraits::PortraitNotFound);
}

// For "antoni" the result is Normal with "portraits/antoni.Normal" and Annoyed with
// "portraits/antoni.Annoyed". For "moon" both Normal and Determined lead to
// "portraits/moon.Normal", so the emotion is accepted but needs no picture of its own.
std::map<std::string_view, std::string> CharacterPortraits::SpritesOf(std::string_view characterId,
                                                                      StorySceneId scene) {
  const auto face = kFaces.find(FaceOf(characterId, scene));
  if (face == kFaces.end()) return {};
  // Built from the name found in the table, not from characterId, so that a guard who was mapped
  // to "temple-guard" gets that face's pictures.
  const auto sprite = [&](std::string_view emotion) { return fmt::format("portraits/{}.{}", face->first, emotion); };
  // The table leaves Normal out, so it is added here. A known face therefore has at least one
  // entry, even one like "albert" with an empty list.
  std::map<std::string_view, std::string> sprites{{kNormal, sprite(kNormal)}};
  // Moon always looks determined.
  for (const std::string_view emotion : face->second)
    sprites[emotion] = sprite(characterId == "moon" ? kNormal : emotion);
  return sprites;
}

Asset<Sprite> CharacterPortraits::GetPortrait(std::string_view characterId, std::string_view characterEmotion) const {
  const Ref<SceneHandler> handler = SceneHandler::Instance();
  // Without a scene handler the scene counts as None, which gives a guard the temple face.
  const auto sprites = SpritesOf(characterId, handler ? handler->CurrentStoryScene() : StorySceneId::None);
  if (sprites.contains(characterEmotion)) return Asset<Sprite>(sprites.at(characterEmotion));
  // A map with entries means that the speaker is known and just the emotion is missing. Names must
  // match exactly: "smile" for "cook" is logged and gets PortraitNotFound, as the table has
  // "Smile".
  if (!sprites.empty()) Log::Error("Expression {} for {} not found!", characterEmotion, characterId);
  return PortraitNotFound;
}

}  // namespace sorvane
