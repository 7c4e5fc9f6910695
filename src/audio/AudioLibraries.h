// The names by which directors pick their sounds. A field that content leaves unset holds the sound of its own name.
#pragma once

#include "audio/AudioAsset.h"

namespace sorvane {

// Base of the sound libraries, which add only fields and a Describe. The filling of unset fields
// is written once here and works on whatever fields the subclass has registered, so a new library
// needs no code of its own for it.
class AudioLibrary : public Component {
 public:
  /// Gives each field that content left unset the sound of its own name. The content check asks the same.
  void NameUnsetSounds();

 private:
  // Runs as the component is created, so that the names are in place before directors read the
  // fields. A subclass that overrides OnCreated replaces this step and cannot call it, as it is
  // private; it would have to call NameUnsetSounds itself.
  void OnCreated() override { NameUnsetSounds(); }
};

/// The music. An intro or a start pairs with a loop.
class MxLibrary : public AudioLibrary {
 public:
  // Has to register every member below under the member's own name; a new sound takes one line in
  // each place.
  static void Describe(Type<MxLibrary>& type);

  // Hand a start and its loop to PlayWithIntro together: the first plays at once, and the second
  // is scheduled for when the channel falls silent. Whether the second then repeats depends on the
  // loop flag of its asset, not on the ending of the field's name.
  Asset<AudioAsset> ac_mx_developments_calm_start;
  Asset<AudioAsset> ac_mx_developments_calm_loop;
  Asset<AudioAsset> ac_mx_developments_tense_start;
  Asset<AudioAsset> ac_mx_developments_tense_loop;
  Asset<AudioAsset> ac_mx_prologue_intro_start;
  Asset<AudioAsset> ac_mx_prologue_intro_loop;
  Asset<AudioAsset> ac_mx_prologue_walk_intro;
  Asset<AudioAsset> ac_mx_prologue_walk_loop_calm;
  Asset<AudioAsset> ac_mx_prologue_walk_loop_bigger;
  Asset<AudioAsset> ac_mx_prologue_escape_start;
  Asset<AudioAsset> ac_mx_prologue_escape_loop;
  Asset<AudioAsset> ac_mx_prologue_escape_loop_reduced;
  // The layers are three sounds of their own. A channel has one source with one clip at a time, so
  // hearing them together takes a channel for each, and their volumes can then be faded
  // separately.
  Asset<AudioAsset> ac_mx_scene1_layer1;
  Asset<AudioAsset> ac_mx_scene1_layer2;
  Asset<AudioAsset> ac_mx_scene1_layer3;
  Asset<AudioAsset> ac_mx_scene1_noirette_i;
  Asset<AudioAsset> ac_mx_scene1_noirette_ii;
  Asset<AudioAsset> ac_mx_scene1_mainTheme;
  Asset<AudioAsset> ac_mx_catherine_cat_jazz;
  Asset<AudioAsset> ac_mx_scene2_theCallIntro;
  Asset<AudioAsset> ac_mx_scene2_theCallLoop;
  Asset<AudioAsset> ac_mx_scene3_theAssassinationIntro;
  Asset<AudioAsset> ac_mx_scene3_theAssassinationLayer1Loop;
  Asset<AudioAsset> ac_mx_scene3_theAssassinationLayer2Loop;
  Asset<AudioAsset> ac_mx_scene4_start_intro;
  Asset<AudioAsset> ac_mx_scene4_start_loop;
  Asset<AudioAsset> ac_mx_scene4_norton_start;
  Asset<AudioAsset> ac_mx_scene4_norton_loop;
  Asset<AudioAsset> ac_mx_getting_by_intro;
  Asset<AudioAsset> ac_mx_getting_by_loop;
  Asset<AudioAsset> ac_mx_lowerprecinct_intro;
  Asset<AudioAsset> ac_mx_lowerprecinct_loop;
  Asset<AudioAsset> ac_mx_harbor_loop;
  Asset<AudioAsset> ac_mx_cdihq_intro;
  Asset<AudioAsset> ac_mx_cdihq_loop;
  Asset<AudioAsset> ac_mx_jorusplaza_start;
  Asset<AudioAsset> ac_mx_jorusplaza_waiting;
  Asset<AudioAsset> ac_mx_jorusplaza_action;
  Asset<AudioAsset> ac_mx_jorusplaza_running;
  Asset<AudioAsset> ac_mx_jorusplaza_outro;
  Asset<AudioAsset> ac_mx_afterthestorm_intro;
  Asset<AudioAsset> ac_mx_afterthestorm_loop;
  Asset<AudioAsset> ac_mx_return_intro;
  Asset<AudioAsset> ac_mx_return_loop;
  // One intro stands beside three loops. PlayAndFadeInWithIntro and PlayWithIntro schedule just
  // one of them, so changing to another is a new call by the director.
  Asset<AudioAsset> ac_mx_desperate_measures_intro;
  Asset<AudioAsset> ac_mx_desperate_measures_thrill_loop;
  Asset<AudioAsset> ac_mx_desperate_measures_action_loop;
  Asset<AudioAsset> ac_mx_desperate_measures_calm_loop;
  Asset<AudioAsset> ac_mx_montage_intro;
  Asset<AudioAsset> ac_mx_montage_loop;
  Asset<AudioAsset> ac_mx_catherine_cat_electronic;
  Asset<AudioAsset> ac_mx_attack_start_intro;
  Asset<AudioAsset> ac_mx_attack_start_loop;
  Asset<AudioAsset> ac_mx_attack_intense_loop;
  Asset<AudioAsset> ac_mx_main_menu_intro;
  Asset<AudioAsset> ac_mx_main_menu_loop;
  Asset<AudioAsset> ac_mx_finale_calm_loop;
  Asset<AudioAsset> ac_mx_finale_confrontation_over_ending;
  Asset<AudioAsset> ac_mx_finale_confrontation_over_loop;
  Asset<AudioAsset> ac_mx_finale_confrontation_loop;
  Asset<AudioAsset> ac_mx_finale_shootout_ending;
  // The two numbered loops are independent fields, and nothing in the library alternates between
  // them or puts them in order.
  Asset<AudioAsset> ac_mx_finale_shootout_loop_1;
  Asset<AudioAsset> ac_mx_finale_shootout_loop_2;
  Asset<AudioAsset> ac_mx_finale_start_intro;
  Asset<AudioAsset> ac_mx_finale_start_loop;
  Asset<AudioAsset> ac_mx_the_stars;
};

/// The effects that the story asks for.
class SfxLibrary : public AudioLibrary {
 public:
  // The strings registered here are also the fallback names, so renaming a member without its
  // string leaves an unset field with the old sound.
  static void Describe(Type<SfxLibrary>& type);

  // A sound from this library can go to PlaySfx, which gives it a source of its own, or to
  // PlaySfxLoop, which uses a fixed channel. The asset's loop flag tells which of the two fits.
  Asset<AudioAsset> ac_sfx_shot;
  Asset<AudioAsset> ac_sfx_cell_ring;
  Asset<AudioAsset> ac_sfx_cell_dial;
  Asset<AudioAsset> sc_sfx_train_announcement;
  Asset<AudioAsset> sfx_hud_cell_case_added;
  Asset<AudioAsset> sfx_hud_cell_cigs_added;
  Asset<AudioAsset> sfx_hud_cell_message_received;
  Asset<AudioAsset> sfx_hud_cell_news_added;
  Asset<AudioAsset> sfx_hud_cell_notification_end;
  Asset<AudioAsset> sfx_hud_cell_notification_start;
  Asset<AudioAsset> sfx_hud_cell_objective_added;
  Asset<AudioAsset> restricted_area_door_enter_code;
  Asset<AudioAsset> restricted_area_door_open;
  Asset<AudioAsset> restricted_area_elevator_start;
  Asset<AudioAsset> drovia_debris_falling;
  Asset<AudioAsset> ac_sfx_explosion_muffled;
  Asset<AudioAsset> ac_sfx_explosion_loud;
  Asset<AudioAsset> ac_sfx_alarm_siren;
  // Unlike the music, a start and loop pair of effects has no combined call on the SfxLoop
  // channels. PlayWithIntro does take any channel, so the pair can be played there with
  // Channel::SfxLoop.
  Asset<AudioAsset> ac_sfx_prologue_panic_start;
  Asset<AudioAsset> ac_sfx_prologue_panic_loop;
  Asset<AudioAsset> sfx_safe_room_door_close;
  Asset<AudioAsset> sfx_help_sequence_door_1;
  Asset<AudioAsset> sfx_help_sequence_door_2;
  Asset<AudioAsset> sfx_help_sequence_door_3;
  Asset<AudioAsset> smarthome_wake_up;
  Asset<AudioAsset> ac_sfx_scene1_doorUnlock;
  Asset<AudioAsset> ac_sfx_scene3_unlockcupboard;
  Asset<AudioAsset> ac_sfx_scene4_shootDrone;
  Asset<AudioAsset> ac_sfx_scene4_droneStart;
  Asset<AudioAsset> ac_sfx_scene4_droneLoop;
  Asset<AudioAsset> ac_sfx_scene4_droneLand;
  Asset<AudioAsset> ac_sfx_canal_boat_rental_door;
  Asset<AudioAsset> ac_sfx_kick_open_door;
  Asset<AudioAsset> ac_sfx_harbor_door_open;
  Asset<AudioAsset> ac_sfx_jorusplaza_bloodyShootout;
  Asset<AudioAsset> ac_sfx_jorusplaza_harmlessShootout;
  Asset<AudioAsset> ac_sfx_cox_doorbell;
  Asset<AudioAsset> ac_sfx_cox_knocked_out_montage;
  Asset<AudioAsset> ac_sfx_knocked_out_church_montage;
};

/// Short musical accents.
class StingLibrary : public AudioLibrary {
 public:
  // Registers the four accents for the same walk that fills the larger libraries.
  static void Describe(Type<StingLibrary>& type);

  // PlaySting puts these on the Sting channel, apart from the music channels, so an accent can
  // sound without touching the music's clip, fade or schedule.
  Asset<AudioAsset> ac_mx_prologue_intro_end;
  Asset<AudioAsset> ac_mx_prologue_mine_sting;
  Asset<AudioAsset> ac_mx_scene1_balconySting;
  Asset<AudioAsset> ac_sfx_scene4_caseAdded;
};

}  // namespace sorvane
