// The object tags that code and content agree on.
#pragma once

namespace sorvane::Tags {

// Names the tag strings once, so that a misspelt tag in code fails to compile instead of quietly
// matching nothing. The text between the quotes is what has to agree with the content, and a
// constant's name can differ from it. Being inline, the arrays can sit in a header that several
// sources include.
inline constexpr char Untagged[] = "Untagged";
inline constexpr char Respawn[] = "Respawn";
inline constexpr char Finish[] = "Finish";
inline constexpr char EditorOnly[] = "EditorOnly";
inline constexpr char MainCamera[] = "MainCamera";
// BackArea tests for this tag and for NPC to choose whose sprite it moves to another layer.
inline constexpr char Player[] = "Player";
inline constexpr char GameController[] = "GameController";
inline constexpr char InteractableObject[] = "InteractableObject";
inline constexpr char Stairs[] = "Stairs";
inline constexpr char NPC[] = "NPC";
// The parallax tags are not listed by speed: NegativeParallax stands between VeryFastParallax and
// VeryVeryFastParallax, so no rank can be derived from their order.
inline constexpr char VerySlowParallax[] = "VerySlowParallax";
inline constexpr char SlowParallax[] = "SlowParallax";
inline constexpr char MediumParallax[] = "MediumParallax";
inline constexpr char FastParallax[] = "FastParallax";
inline constexpr char VeryFastParallax[] = "VeryFastParallax";
inline constexpr char NegativeParallax[] = "NegativeParallax";
inline constexpr char VeryVeryFastParallax[] = "VeryVeryFastParallax";
inline constexpr char FastestParallax[] = "FastestParallax";
inline constexpr char OpeningCutscene[] = "OpeningCutscene";
inline constexpr char SameLevelDoor[] = "SameLevelDoor";
inline constexpr char SmallExtra[] = "SmallExtra";
inline constexpr char MediumExtra[] = "MediumExtra";
inline constexpr char Manager[] = "Manager";
// CableCarSpawner searches for this tag at each story scene load, and starts no cars if it finds
// no object.
inline constexpr char CCRails[] = "CCRails";
inline constexpr char RainSplashContinue[] = "RainSplashContinue";
inline constexpr char RainNoSplashNoContinue[] = "RainNoSplashNoContinue";
inline constexpr char RainSplashNoContinue[] = "RainSplashNoContinue";
inline constexpr char ListSelector[] = "ListSelector";
inline constexpr char CaseDeactivation[] = "CaseDeactivation";
// From here on name and text differ: the name drops the underscore, as in UiCell for "UI_Cell".
inline constexpr char UiCell[] = "UI_Cell";
inline constexpr char UiPause[] = "UI_Pause";
inline constexpr char UiForeground[] = "UI_Foreground";
inline constexpr char UiNumberpad[] = "UI_Numberpad";
inline constexpr char UiDialog[] = "UI_Dialog";
inline constexpr char UiTutorial[] = "UI_Tutorial";
inline constexpr char UiSubmitCase[] = "UI_SubmitCase";
inline constexpr char UiScreenspaceTutorial[] = "UI_Screenspace_Tutorial";
inline constexpr char SettingsMain[] = "Settings_Main";
inline constexpr char SettingsGame[] = "Settings_Game";
inline constexpr char SettingsVideo[] = "Settings_Video";
inline constexpr char SettingsAudio[] = "Settings_Audio";
inline constexpr char SettingsControls[] = "Settings_Controls";
// The main menu's texts are in lower case throughout, unlike those of the settings.
inline constexpr char MainMenuCredits[] = "mainmenu_credits";
inline constexpr char MainMenuControls[] = "mainmenu_controls";
inline constexpr char MainMenuSavegames[] = "mainmenu_savegames";
inline constexpr char MainMenuMain[] = "mainmenu_main";
// Written with a hyphen, not an underscore.
inline constexpr char ErrorMessage[] = "error-message";

}  // namespace sorvane::Tags
