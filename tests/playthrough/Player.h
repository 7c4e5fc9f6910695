// The automatic player's skills: one method for each intention that a route can state. All throw Failure.
#pragma once

#include "dialogs/DialogStarter.h"
#include "playthrough/Hands.h"

namespace sorvane {
class Stairs;
}

namespace sorvane::playthrough {

class Player {
 public:
  Player(Session& session, Hands& hands) : session_(session), hands_(hands) {}

  // --- Menus
  /// Launches the game and takes the first slot.
  void Launch() { Launch(false); }
  /// The same, deleting what the slot holds.
  void StartOver() { Launch(true); }
  /// From the main menu.
  void Play();
  void QuitToMainMenu();
  void Click(const std::string& path);
  void PressPause() { hands_.Press(Control::Pause); }
  /// Leaves the pause menu, if it is open.
  void Resume();

  // --- Waiting. Whatever wants an answer meanwhile gets one.
  /// Runs at least one frame, and deals with a dialogue, tutorial or close-up if one has the input.
  void Attend();
  /// Until the player has control. False if the story scene is over first.
  bool Settle();
  void WaitUntil(const std::function<bool()>& condition, std::string_view awaited);
  /// The same for what an improvising player may wait for in vain.
  void HopeFor(const std::function<bool()>& condition, std::string_view awaited);
  void Wait(double seconds);
  /// From here on, the steps are meant for the story scene that is on now.
  void BeginScene();
  /// From the moment the switch away from it begins.
  bool IsSceneOver() const;
  void WaitForNextScene();

  // --- In the world
  void Go(const std::string& place, bool run, const std::string& untilEvent = {});
  void TakeStairs(const std::string& name, bool up);
  void Use(const std::string& name);
  void Talk(const std::string& name);
  void Examine(const std::string& name);
  void Stand();
  void Highlight() { hands_.Press(Control::Highlight); }
  static bool CanUse(const std::string& name);
  /// Gets up, stops investigating and comes off the stairs.
  void FindFeet();
  /// Tries one of the things that can be done on this floor.
  void Wander(RandomSource& random);

  // --- The communicator and the number pad
  void Read(const std::string& page, const std::string& entry);
  void SubmitSheet(const std::string& caseId, const std::vector<std::string>& answers);
  void Type(std::string_view digits);
  static bool IsPanelOpen();
  /// Closes whatever of those and the pause menu is open.
  void PutEverythingAway();

  /// Parts of the answers still to be given.
  std::vector<std::string> answersToGive;
  /// He soon gives up what leads nowhere, and looks for stairs to what is on another floor.
  bool improvising = false;
  /// Called between two moves, where something else may take the hands for a while. It may throw.
  std::function<void()> betweenMoves = [] {};
  /// Told when there is something new to look at.
  std::function<void(std::string_view what)> onSight = [](std::string_view) {};

 private:
  void Launch(bool deleteSlot);
  void AttendDialog(DialogStarter& starter);
  void Answer(DialogStarter& starter);
  bool AttendOverlay();
  /// Repeats the attempt, which runs frames, until the goal is reached. Fails if nothing happens for long.
  void Persist(std::string_view aim, double patience, const std::function<bool()>& reached,
               const std::function<void()>& attempt);
  /// Heads along the floor for an x that may move, until `arrived`.
  void Approach(std::string_view aim, const std::function<float()>& x, bool run, const std::function<bool()>& arrived);
  void ReachFloorOf(const Ref<Object>& object);
  void Climb(const Ref<Stairs>& stairs, bool up);
  void Click(std::string_view aim, const std::function<Ref<Object>()>& find);
  void StopInvestigating();
  void OpenPage(const std::string& page);
  void PressClose();
  void CloseCell();
  void SetAnswer(int option, const std::string& answer);

  Session& session_;
  Hands& hands_;
  int visit_ = 0;
  std::map<std::string, int> timesAnswered_;
};

}  // namespace sorvane::playthrough
