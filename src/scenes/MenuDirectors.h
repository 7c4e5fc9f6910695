// The directors of the two menus, and two that direct nothing: the patterns from which story directors are written.
#pragma once

#include "scenes/SceneDirectorTrainsitionBase.h"

namespace sorvane {

class SceneDirector_ProfileSelection : public SceneDirectorCommons {
 public:
  SceneDirector_ProfileSelection();

 private:
  Routine SceneIntro();
};

class SceneDirector_MainMenu : public SceneDirectorBase {
 public:
  SceneDirector_MainMenu();

 private:
  Routine SceneIntro();
};

class SceneDirector_Template : public SceneDirectorCommons {
 public:
  SceneDirector_Template();

 private:
  Routine SceneIntro();
  Routine ParallelCamera();
};

class SceneDirector_TrainsitionTemplate : public SceneDirectorTrainsitionBase {
 public:
  SceneDirector_TrainsitionTemplate();

 private:
  Routine TrainsitionCutscene() override;
};

}  // namespace sorvane
