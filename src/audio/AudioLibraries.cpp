/*
 * Ties each sound field of the three libraries to a name, and uses that name to fill the fields
 * that content has left empty. Each Describe pairs a string with a member pointer, and
 * NameUnsetSounds later walks those pairs on a live library. The string therefore does two jobs:
 * it identifies the field, and it names the sound that the field falls back to. A member left out
 * of its Describe is not reached by the walk and stays unset, so these lists and the members in
 * the header have to change together.
 */
#include "audio/AudioLibraries.h"

namespace sorvane {

// Works through the registered fields of the concrete library, since AudioLibrary registers none
// itself and the subclass's Describe supplies them. If content left ac_sfx_shot unset, the loop
// comes to the entry with that name and stores Asset<AudioAsset>("ac_sfx_shot") in the member.
void AudioLibrary::NameUnsetSounds() {
  for (const FieldInfo& field : GetType().fields) {
    // Every registered field is taken to be an Asset<AudioAsset>, so a library must not register a
    // field of another type. The reference matters: the assignment below has to land in the
    // library and not in a copy.
    auto& asset = *field.In<Asset<AudioAsset>>(Instance());
    // A choice made by content wins, which lets a field point at a sound with a different name.
    // Only an empty field is filled.
    if (!asset) asset = Asset<AudioAsset>(field.name);
  }
}

// The compiler checks the member pointer but not the string. A misspelt string still builds, and
// shows only when an unset field asks for a sound of that wrong name. The order of the entries has
// no bearing on what NameUnsetSounds stores, because each entry carries its own name and member.
void MxLibrary::Describe(Type<MxLibrary>& type) {
  type.Field("ac_mx_developments_calm_start", &MxLibrary::ac_mx_developments_calm_start);
  type.Field("ac_mx_developments_calm_loop", &MxLibrary::ac_mx_developments_calm_loop);
  type.Field("ac_mx_developments_tense_start", &MxLibrary::ac_mx_developments_tense_start);
  type.Field("ac_mx_developments_tense_loop", &MxLibrary::ac_mx_developments_tense_loop);
  // The start and the loop of this piece are registered here, but ac_mx_prologue_intro_end belongs
  // to StingLibrary and is reached through Sting().
  type.Field("ac_mx_prologue_intro_start", &MxLibrary::ac_mx_prologue_intro_start);
  type.Field("ac_mx_prologue_intro_loop", &MxLibrary::ac_mx_prologue_intro_loop);
  type.Field("ac_mx_prologue_walk_intro", &MxLibrary::ac_mx_prologue_walk_intro);
  type.Field("ac_mx_prologue_walk_loop_calm", &MxLibrary::ac_mx_prologue_walk_loop_calm);
  type.Field("ac_mx_prologue_walk_loop_bigger", &MxLibrary::ac_mx_prologue_walk_loop_bigger);
  // This start has two loops beside it. PlayWithIntro takes a single main sound, so the caller
  // decides which loop follows the start and needs a further call to change to the other.
  type.Field("ac_mx_prologue_escape_start", &MxLibrary::ac_mx_prologue_escape_start);
  type.Field("ac_mx_prologue_escape_loop", &MxLibrary::ac_mx_prologue_escape_loop);
  type.Field("ac_mx_prologue_escape_loop_reduced", &MxLibrary::ac_mx_prologue_escape_loop_reduced);
  type.Field("ac_mx_scene1_layer1", &MxLibrary::ac_mx_scene1_layer1);
  type.Field("ac_mx_scene1_layer2", &MxLibrary::ac_mx_scene1_layer2);
  type.Field("ac_mx_scene1_layer3", &MxLibrary::ac_mx_scene1_layer3);
  type.Field("ac_mx_scene1_noirette_i", &MxLibrary::ac_mx_scene1_noirette_i);
  type.Field("ac_mx_scene1_noirette_ii", &MxLibrary::ac_mx_scene1_noirette_ii);
  // Some names, such as this one, mix capitals with underscores. Keep the string letter for letter
  // the same as the member, because the fallback uses it exactly as written.
  type.Field("ac_mx_scene1_mainTheme", &MxLibrary::ac_mx_scene1_mainTheme);
  type.Field("ac_mx_catherine_cat_jazz", &MxLibrary::ac_mx_catherine_cat_jazz);
  type.Field("ac_mx_scene2_theCallIntro", &MxLibrary::ac_mx_scene2_theCallIntro);
  type.Field("ac_mx_scene2_theCallLoop", &MxLibrary::ac_mx_scene2_theCallLoop);
  type.Field("ac_mx_scene3_theAssassinationIntro", &MxLibrary::ac_mx_scene3_theAssassinationIntro);
  type.Field("ac_mx_scene3_theAssassinationLayer1Loop", &MxLibrary::ac_mx_scene3_theAssassinationLayer1Loop);
  type.Field("ac_mx_scene3_theAssassinationLayer2Loop", &MxLibrary::ac_mx_scene3_theAssassinationLayer2Loop);
  type.Field("ac_mx_scene4_start_intro", &MxLibrary::ac_mx_scene4_start_intro);
  type.Field("ac_mx_scene4_start_loop", &MxLibrary::ac_mx_scene4_start_loop);
  type.Field("ac_mx_scene4_norton_start", &MxLibrary::ac_mx_scene4_norton_start);
  type.Field("ac_mx_scene4_norton_loop", &MxLibrary::ac_mx_scene4_norton_loop);
  type.Field("ac_mx_getting_by_intro", &MxLibrary::ac_mx_getting_by_intro);
  type.Field("ac_mx_getting_by_loop", &MxLibrary::ac_mx_getting_by_loop);
  type.Field("ac_mx_lowerprecinct_intro", &MxLibrary::ac_mx_lowerprecinct_intro);
  type.Field("ac_mx_lowerprecinct_loop", &MxLibrary::ac_mx_lowerprecinct_loop);
  // No intro or start is registered for this loop, so it suits a plain Play or PlayAndFadeIn,
  // which need no second sound.
  type.Field("ac_mx_harbor_loop", &MxLibrary::ac_mx_harbor_loop);
  type.Field("ac_mx_cdihq_intro", &MxLibrary::ac_mx_cdihq_intro);
  type.Field("ac_mx_cdihq_loop", &MxLibrary::ac_mx_cdihq_loop);
  type.Field("ac_mx_jorusplaza_start", &MxLibrary::ac_mx_jorusplaza_start);
  type.Field("ac_mx_jorusplaza_waiting", &MxLibrary::ac_mx_jorusplaza_waiting);
  type.Field("ac_mx_jorusplaza_action", &MxLibrary::ac_mx_jorusplaza_action);
  type.Field("ac_mx_jorusplaza_running", &MxLibrary::ac_mx_jorusplaza_running);
  type.Field("ac_mx_jorusplaza_outro", &MxLibrary::ac_mx_jorusplaza_outro);
  type.Field("ac_mx_afterthestorm_intro", &MxLibrary::ac_mx_afterthestorm_intro);
  type.Field("ac_mx_afterthestorm_loop", &MxLibrary::ac_mx_afterthestorm_loop);
  type.Field("ac_mx_return_intro", &MxLibrary::ac_mx_return_intro);
  type.Field("ac_mx_return_loop", &MxLibrary::ac_mx_return_loop);
  type.Field("ac_mx_desperate_measures_intro", &MxLibrary::ac_mx_desperate_measures_intro);
  type.Field("ac_mx_desperate_measures_thrill_loop", &MxLibrary::ac_mx_desperate_measures_thrill_loop);
  type.Field("ac_mx_desperate_measures_action_loop", &MxLibrary::ac_mx_desperate_measures_action_loop);
  type.Field("ac_mx_desperate_measures_calm_loop", &MxLibrary::ac_mx_desperate_measures_calm_loop);
  type.Field("ac_mx_montage_intro", &MxLibrary::ac_mx_montage_intro);
  type.Field("ac_mx_montage_loop", &MxLibrary::ac_mx_montage_loop);
  type.Field("ac_mx_catherine_cat_electronic", &MxLibrary::ac_mx_catherine_cat_electronic);
  type.Field("ac_mx_attack_start_intro", &MxLibrary::ac_mx_attack_start_intro);
  type.Field("ac_mx_attack_start_loop", &MxLibrary::ac_mx_attack_start_loop);
  type.Field("ac_mx_attack_intense_loop", &MxLibrary::ac_mx_attack_intense_loop);
  type.Field("ac_mx_main_menu_intro", &MxLibrary::ac_mx_main_menu_intro);
  type.Field("ac_mx_main_menu_loop", &MxLibrary::ac_mx_main_menu_loop);
  type.Field("ac_mx_finale_calm_loop", &MxLibrary::ac_mx_finale_calm_loop);
  // The ending and the loops of the finale are separate sounds. Nothing here links them, so the
  // caller has to start the ending itself when a loop is to give way to it.
  type.Field("ac_mx_finale_confrontation_over_ending", &MxLibrary::ac_mx_finale_confrontation_over_ending);
  type.Field("ac_mx_finale_confrontation_over_loop", &MxLibrary::ac_mx_finale_confrontation_over_loop);
  type.Field("ac_mx_finale_confrontation_loop", &MxLibrary::ac_mx_finale_confrontation_loop);
  type.Field("ac_mx_finale_shootout_ending", &MxLibrary::ac_mx_finale_shootout_ending);
  type.Field("ac_mx_finale_shootout_loop_1", &MxLibrary::ac_mx_finale_shootout_loop_1);
  type.Field("ac_mx_finale_shootout_loop_2", &MxLibrary::ac_mx_finale_shootout_loop_2);
  type.Field("ac_mx_finale_start_intro", &MxLibrary::ac_mx_finale_start_intro);
  type.Field("ac_mx_finale_start_loop", &MxLibrary::ac_mx_finale_start_loop);
  type.Field("ac_mx_the_stars", &MxLibrary::ac_mx_the_stars);
}

// The names here follow several patterns: ac_sfx_, sc_sfx_, sfx_ and no prefix at all.
// NameUnsetSounds neither adds nor strips a prefix, so the whole string has to be the name of the
// sound.
void SfxLibrary::Describe(Type<SfxLibrary>& type) {
  type.Field("ac_sfx_shot", &SfxLibrary::ac_sfx_shot);
  type.Field("ac_sfx_cell_ring", &SfxLibrary::ac_sfx_cell_ring);
  type.Field("ac_sfx_cell_dial", &SfxLibrary::ac_sfx_cell_dial);
  // The prefix is sc_ where the entries above have ac_. Changing it to match them would make an
  // unset field ask for a different sound.
  type.Field("sc_sfx_train_announcement", &SfxLibrary::sc_sfx_train_announcement);
  type.Field("sfx_hud_cell_case_added", &SfxLibrary::sfx_hud_cell_case_added);
  type.Field("sfx_hud_cell_cigs_added", &SfxLibrary::sfx_hud_cell_cigs_added);
  type.Field("sfx_hud_cell_message_received", &SfxLibrary::sfx_hud_cell_message_received);
  type.Field("sfx_hud_cell_news_added", &SfxLibrary::sfx_hud_cell_news_added);
  // The end comes before the start in this list. When editing such neighbours, keep string and
  // member together: with the two strings swapped, an unset start field would get the end sound
  // and the other way round.
  type.Field("sfx_hud_cell_notification_end", &SfxLibrary::sfx_hud_cell_notification_end);
  type.Field("sfx_hud_cell_notification_start", &SfxLibrary::sfx_hud_cell_notification_start);
  type.Field("sfx_hud_cell_objective_added", &SfxLibrary::sfx_hud_cell_objective_added);
  type.Field("restricted_area_door_enter_code", &SfxLibrary::restricted_area_door_enter_code);
  type.Field("restricted_area_door_open", &SfxLibrary::restricted_area_door_open);
  type.Field("restricted_area_elevator_start", &SfxLibrary::restricted_area_elevator_start);
  type.Field("drovia_debris_falling", &SfxLibrary::drovia_debris_falling);
  type.Field("ac_sfx_explosion_muffled", &SfxLibrary::ac_sfx_explosion_muffled);
  type.Field("ac_sfx_explosion_loud", &SfxLibrary::ac_sfx_explosion_loud);
  type.Field("ac_sfx_alarm_siren", &SfxLibrary::ac_sfx_alarm_siren);
  type.Field("ac_sfx_prologue_panic_start", &SfxLibrary::ac_sfx_prologue_panic_start);
  type.Field("ac_sfx_prologue_panic_loop", &SfxLibrary::ac_sfx_prologue_panic_loop);
  type.Field("sfx_safe_room_door_close", &SfxLibrary::sfx_safe_room_door_close);
  type.Field("sfx_help_sequence_door_1", &SfxLibrary::sfx_help_sequence_door_1);
  type.Field("sfx_help_sequence_door_2", &SfxLibrary::sfx_help_sequence_door_2);
  type.Field("sfx_help_sequence_door_3", &SfxLibrary::sfx_help_sequence_door_3);
  type.Field("smarthome_wake_up", &SfxLibrary::smarthome_wake_up);
  type.Field("ac_sfx_scene1_doorUnlock", &SfxLibrary::ac_sfx_scene1_doorUnlock);
  type.Field("ac_sfx_scene3_unlockcupboard", &SfxLibrary::ac_sfx_scene3_unlockcupboard);
  type.Field("ac_sfx_scene4_shootDrone", &SfxLibrary::ac_sfx_scene4_shootDrone);
  type.Field("ac_sfx_scene4_droneStart", &SfxLibrary::ac_sfx_scene4_droneStart);
  // The ending of the name does not make the sound loop. PlaySfx and PlaySfxLoop look at
  // AudioAsset::loop, and each logs an error when that flag does not suit it.
  type.Field("ac_sfx_scene4_droneLoop", &SfxLibrary::ac_sfx_scene4_droneLoop);
  type.Field("ac_sfx_scene4_droneLand", &SfxLibrary::ac_sfx_scene4_droneLand);
  type.Field("ac_sfx_canal_boat_rental_door", &SfxLibrary::ac_sfx_canal_boat_rental_door);
  type.Field("ac_sfx_kick_open_door", &SfxLibrary::ac_sfx_kick_open_door);
  type.Field("ac_sfx_harbor_door_open", &SfxLibrary::ac_sfx_harbor_door_open);
  type.Field("ac_sfx_jorusplaza_bloodyShootout", &SfxLibrary::ac_sfx_jorusplaza_bloodyShootout);
  type.Field("ac_sfx_jorusplaza_harmlessShootout", &SfxLibrary::ac_sfx_jorusplaza_harmlessShootout);
  type.Field("ac_sfx_cox_doorbell", &SfxLibrary::ac_sfx_cox_doorbell);
  type.Field("ac_sfx_cox_knocked_out_montage", &SfxLibrary::ac_sfx_cox_knocked_out_montage);
  type.Field("ac_sfx_knocked_out_church_montage", &SfxLibrary::ac_sfx_knocked_out_church_montage);
}

// PlaySting accepts any Asset<AudioAsset>, so being listed here groups the sounds for callers and
// does not restrict where they can be played.
void StingLibrary::Describe(Type<StingLibrary>& type) {
  type.Field("ac_mx_prologue_intro_end", &StingLibrary::ac_mx_prologue_intro_end);
  type.Field("ac_mx_prologue_mine_sting", &StingLibrary::ac_mx_prologue_mine_sting);
  type.Field("ac_mx_scene1_balconySting", &StingLibrary::ac_mx_scene1_balconySting);
  // An ac_sfx_ name among the stings: the prefix does not decide the library. Moving the entry
  // means moving the member too, and changing callers from Sting() to Sfx().
  type.Field("ac_sfx_scene4_caseAdded", &StingLibrary::ac_sfx_scene4_caseAdded);
}

}  // namespace sorvane
