// The directors, in story order. Each is known only to its own file, which registers it.
#include "engine/core/TypeRegistry.h"

namespace sorvane {

// These declarations take the place of headers. A director's class can stay in an unnamed
// namespace, as SceneDirector_I0_1 does, because only its Add function has to be visible to the
// linker. The definition must stand in sorvane itself and take the same parameter, or the call
// below finds no match at link time.
void AddSceneDirector_I0_1(engine::TypeRegistry& types);
void AddSceneDirector_I0_2(engine::TypeRegistry& types);
void AddSceneDirector_I1(engine::TypeRegistry& types);
void AddSceneDirector_I2(engine::TypeRegistry& types);
void AddSceneDirector_I3(engine::TypeRegistry& types);
void AddSceneDirector_I3_I4(engine::TypeRegistry& types);
void AddSceneDirector_I4(engine::TypeRegistry& types);
void AddSceneDirector_I4_2(engine::TypeRegistry& types);
void AddSceneDirector_I5(engine::TypeRegistry& types);
void AddSceneDirector_I6_1(engine::TypeRegistry& types);
void AddSceneDirector_I6_2(engine::TypeRegistry& types);
void AddSceneDirector_I6_3(engine::TypeRegistry& types);
void AddSceneDirector_I6_I7(engine::TypeRegistry& types);
void AddSceneDirector_I7(engine::TypeRegistry& types);
void AddSceneDirector_I8(engine::TypeRegistry& types);
void AddSceneDirector_I8_II1(engine::TypeRegistry& types);
void AddSceneDirector_II1_1(engine::TypeRegistry& types);
void AddSceneDirector_II1_2(engine::TypeRegistry& types);
void AddSceneDirector_II2(engine::TypeRegistry& types);
void AddSceneDirector_II3(engine::TypeRegistry& types);
void AddSceneDirector_II4_1(engine::TypeRegistry& types);
void AddSceneDirector_II4_2(engine::TypeRegistry& types);
void AddSceneDirector_II4_II5(engine::TypeRegistry& types);
void AddSceneDirector_II5(engine::TypeRegistry& types);
void AddSceneDirector_II6(engine::TypeRegistry& types);
void AddSceneDirector_II6_2(engine::TypeRegistry& types);
void AddSceneDirector_II7(engine::TypeRegistry& types);
void AddSceneDirector_II7_II8(engine::TypeRegistry& types);
void AddSceneDirector_II8(engine::TypeRegistry& types);
void AddSceneDirector_III1(engine::TypeRegistry& types);
void AddSceneDirector_III1_2(engine::TypeRegistry& types);
// The order is that of the story, not of the numbers: II8_2 comes after III1_2, with III1_II8_2
// between them. Sorting the names would lose this.
void AddSceneDirector_III1_II8_2(engine::TypeRegistry& types);
void AddSceneDirector_II8_2(engine::TypeRegistry& types);
void AddSceneDirector_III2(engine::TypeRegistry& types);
void AddSceneDirector_III2_2(engine::TypeRegistry& types);
void AddSceneDirector_III2_III34(engine::TypeRegistry& types);
void AddSceneDirector_III3(engine::TypeRegistry& types);
void AddSceneDirector_III4(engine::TypeRegistry& types);
void AddSceneDirector_Epilog(engine::TypeRegistry& types);
void AddSceneDirector_Credits(engine::TypeRegistry& types);

// Passes one registry through the list from top to bottom. A new director needs a line in both
// lists: with a declaration alone the program still builds, but this function does not register
// the scene, and with a call alone this file does not compile.
void RegisterDirectorsTypes(engine::TypeRegistry& types) {
  AddSceneDirector_I0_1(types);
  AddSceneDirector_I0_2(types);
  AddSceneDirector_I1(types);
  AddSceneDirector_I2(types);
  AddSceneDirector_I3(types);
  // A name made of two scenes has its place between them, so I3_I4 comes after I3 and before I4.
  AddSceneDirector_I3_I4(types);
  AddSceneDirector_I4(types);
  AddSceneDirector_I4_2(types);
  AddSceneDirector_I5(types);
  AddSceneDirector_I6_1(types);
  AddSceneDirector_I6_2(types);
  AddSceneDirector_I6_3(types);
  AddSceneDirector_I6_I7(types);
  AddSceneDirector_I7(types);
  AddSceneDirector_I8(types);
  AddSceneDirector_I8_II1(types);
  AddSceneDirector_II1_1(types);
  AddSceneDirector_II1_2(types);
  AddSceneDirector_II2(types);
  AddSceneDirector_II3(types);
  AddSceneDirector_II4_1(types);
  AddSceneDirector_II4_2(types);
  AddSceneDirector_II4_II5(types);
  AddSceneDirector_II5(types);
  AddSceneDirector_II6(types);
  AddSceneDirector_II6_2(types);
  AddSceneDirector_II7(types);
  AddSceneDirector_II7_II8(types);
  AddSceneDirector_II8(types);
  AddSceneDirector_III1(types);
  AddSceneDirector_III1_2(types);
  // The same place as in the declarations above. Keeping both lists in step makes a forgotten line
  // easy to spot.
  AddSceneDirector_III1_II8_2(types);
  AddSceneDirector_II8_2(types);
  AddSceneDirector_III2(types);
  AddSceneDirector_III2_2(types);
  AddSceneDirector_III2_III34(types);
  AddSceneDirector_III3(types);
  AddSceneDirector_III4(types);
  AddSceneDirector_Epilog(types);
  // Credits closes the list, after Epilog. A further story scene goes in at its own place above,
  // not at the end.
  AddSceneDirector_Credits(types);
}

}  // namespace sorvane
