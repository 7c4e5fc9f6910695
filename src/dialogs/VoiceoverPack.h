// A data asset with every monologue of one voice-over language.
#pragma once

#include "dialogs/VoiceoverAsset.h"

namespace sorvane {

// Gives each monologue a member of its own instead of a table looked up by name, so a misspelt
// monologue in code fails to compile. Each handle leads to a VoiceoverAsset, which brings its
// clips together with the subtitle scene and clip that hold its words. As the duration is read
// from that recording, the same monologue may last longer in one pack than in another. The members
// are grouped by act, with the epilogue last.
struct VoiceoverPack {
  static void Describe(Type<VoiceoverPack>& type);

  // Language and region joined by an underscore. A pack that sets nothing else counts as American
  // English, so a pack for another language has to replace this value.
  std::string locale = "en_US";

  // Act I
  Asset<VoiceoverAsset> ac_vo_scene1_openingMonologue, ac_vo_scene1_walkhome, ac_vo_scene1_elevatordidnttellcat,
      ac_vo_scene1_elevatortoldcat, ac_vo_scene2_elevator, ac_vo_scene3_villaexit, i6_2_about_grindel,
      i6_2_campbell_reveal_monologue, i6_2_after_wrap_up, i8_ii1_start, i8_ii1_solved_bannys_murderer,
      i8_ii1_didnt_solve_bannys_murderer, i8_ii1_end;

  // Act II
  Asset<VoiceoverAsset> ii1_start_scene, ii1_elevator_visited_cat, ii1_elevator_didnt_visit_cat, ii1_walk_to_train,
      ii3_walk_to_adspot, ii4_lower_market, ii4_after_evelyn, ii5_let_laura_go, ii5_didnt_let_laura_go, ii5_shot_cox,
      ii5_caught_cox, ii5_cox_escaped, ii5_montage_monologue, ii7_lower_market, ii7_location_of_the_attack,
      ii7_ii8_sided_with_agency, ii8_standing_back_up, ii8_guard_alive, ii8_guard_shot, ii8_ending,
      ii8_2_gary_freak_out, ii8_2_end_scene;

  // Act III
  Asset<VoiceoverAsset> iii1_elevator, iii1_2_first_monolog_start, iii1_2_the_liberators_solved_moore,
      iii1_2_first_monolog_end, iii1_2_liberators_solved, iii1_2_train_station_wait, iii2_2_montage_monolog,
      iii2_iii34_data_monolog, iii4_corridor;

  // The epilogue
  Asset<VoiceoverAsset> epilog_general, epilog_dyson_1, epilog_dyson_1_2, epilog_dyson_2, epilog_dyson_4,
      epilog_dyson_4_5, epilog_dyson_5, epilog_dyson_5_1, epilog_dyson_5_2, epilog_politics_2, epilog_politics_2_3,
      epilog_politics_3, epilog_politics_3_1_1, epilog_politics_3_1_2, epilog_politics_3_2_1, epilog_politics_3_2_2,
      epilog_politics_4_1, epilog_politics_4_2, epilog_politics_5, epilog_politics_5_1, epilog_career_fuckups_0,
      epilog_career_fuckups_1, epilog_career_fuckups_2, epilog_career_fuckups_3, epilog_career_fuckups_back_door,
      epilog_career_fuckups_church, epilog_career_fuckups_finale, epilog_laura_a1, epilog_laura_a2, epilog_catherine_c1,
      epilog_catherine_c2, epilog_catherine_c3, epilog_dize_b1, epilog_dize_b2, epilog_dize_b3, epilog_zora_d1,
      epilog_zora_d1_1, epilog_zora_d1_1_1, epilog_zora_d1_1_2, epilog_zora_d1_2, epilog_zora_d1_3, epilog_zora_d2,
      epilog_zora_d2_1, epilog_zora_d2_2, epilog_zora_d2_3;
};

}  // namespace sorvane
