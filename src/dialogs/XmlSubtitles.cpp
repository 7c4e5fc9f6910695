/*
 * Looks up a clip's string reference in two steps, first the scene and then the clip within it,
 * and maps the subtitle file's elements to the structs. Either step throws with its own message,
 * so the error tells which name was not found.
 */
#include "dialogs/XmlSubtitles.h"

namespace sorvane {

const XmlSubtitlesClip& XmlSubtitles::GetClip(std::string_view sceneId, std::string_view clipId) const {
  const auto scene = std::ranges::find(scenes.list, sceneId, &XmlSubtitlesScene::name);
  if (scene == scenes.list.end()) {
    throw std::out_of_range(fmt::format("There are no subtitles for the given scene: {})", sceneId));
  }
  // Searches this scene alone, so two scenes may use the same clip name.
  const auto clip = std::ranges::find(scene->clips.list, clipId, &XmlSubtitlesClip::name);
  if (clip != scene->clips.list.end()) return *clip;
  throw std::out_of_range(
      fmt::format("There is no clip with the given id ({}) for the given scene ({})", clipId, sceneId));
}

void XmlSubtitlesClip::Describe(Type<XmlSubtitlesClip>& type) {
  type.Base<XmlLocalizedStringReference>();
  type.Field("Name", &XmlSubtitlesClip::name).XmlAttribute();
}

void XmlSubtitlesClips::Describe(Type<XmlSubtitlesClips>& type) {
  type.Field("Clip", &XmlSubtitlesClips::list).XmlRepeated();
}

void XmlSubtitlesScene::Describe(Type<XmlSubtitlesScene>& type) {
  type.Field("Name", &XmlSubtitlesScene::name).XmlAttribute();
  type.Field("Clips", &XmlSubtitlesScene::clips);
}

void XmlSubtitlesScenes::Describe(Type<XmlSubtitlesScenes>& type) {
  type.Field("Scene", &XmlSubtitlesScenes::list).XmlRepeated();
}

void XmlSubtitles::Describe(Type<XmlSubtitles>& type) {
  // Has to match the file's root element letter for letter, so this spelling is part of the
  // format.
  type.XmlRoot("Subtitels");
  type.Field("Scenes", &XmlSubtitles::scenes);
}

}  // namespace sorvane
