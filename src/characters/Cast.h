// The story characters of the loaded scenes, active or not, as of the last scene load: `Cast::Gary()->WalkTo(4)`.
#pragma once

#include "characters/NpcController.h"
#include "characters/PlayerController.h"

namespace sorvane::Cast {

/// Runs by itself whenever a scene has loaded.
void RebuildCast();

/// The player, whoever is being played. Empty in a scene without one.
Ref<PlayerController> Dize();

/// Throws std::out_of_range if the scene has nobody of that id, and so do all the names below.
Ref<NpcController> Member(std::string_view npcId);

// These names save a story from spelling out ids. Each call searches the cast again and, among
// several copies of a character, picks by who is active at that moment, so two calls can give
// different copies. A result that is kept stays with the copy it was given for.
inline Ref<NpcController> AgencyAgent1() { return Member("agency-agent-1"); }
// The id has to match the character's npcId letter for letter, hyphens included.
inline Ref<NpcController> AgencyAgent2() { return Member("agency-agent-2"); }
inline Ref<NpcController> Antoni() { return Member("antoni"); }
inline Ref<NpcController> Arjan() { return Member("arjan"); }
inline Ref<NpcController> Athos() { return Member("athos"); }
inline Ref<NpcController> AttorneyGeneral() { return Member("attorney-general"); }
// If two copies are equally active, the one gathered last wins: Member searches its list from the
// back, and max_element keeps the first of equals.
inline Ref<NpcController> Bartender() { return Member("bartender"); }
inline Ref<NpcController> Boyt() { return Member("boyt"); }
inline Ref<NpcController> Brown() { return Member("brown"); }
inline Ref<NpcController> CDIAgent1() { return Member("cdi-agent-1"); }
inline Ref<NpcController> CDIAgent2() { return Member("cdi-agent-2"); }
inline Ref<NpcController> CDIAgent3() { return Member("cdi-agent-3"); }
// The id leaves out the "Agent" of the function's name, unlike those of the three agents above.
inline Ref<NpcController> CDIAgentRG1() { return Member("cdi-rg-1"); }
inline Ref<NpcController> CDIAgentRG2() { return Member("cdi-rg-2"); }
inline Ref<NpcController> CDIAgentRG3() { return Member("cdi-rg-3"); }
inline Ref<NpcController> CDIAgentRG4() { return Member("cdi-rg-4"); }
inline Ref<NpcController> CDIAgentRG5() { return Member("cdi-rg-5"); }
inline Ref<NpcController> CDIAgentRG6() { return Member("cdi-rg-6"); }
inline Ref<NpcController> CDIAgentRG7() { return Member("cdi-rg-7"); }
inline Ref<NpcController> CDIAgentRG8() { return Member("cdi-rg-8"); }
inline Ref<NpcController> CDIAgentRG9() { return Member("cdi-rg-9"); }
// Ids are compared whole, so "cdi-rg-1" and "cdi-rg-10" do not get in each other's way.
inline Ref<NpcController> CDIAgentRG10() { return Member("cdi-rg-10"); }
inline Ref<NpcController> Catherine() { return Member("catherine"); }
inline Ref<NpcController> Caulroy() { return Member("caulroy"); }
inline Ref<NpcController> Chief() { return Member("chief"); }
inline Ref<NpcController> Cook() { return Member("cook"); }
inline Ref<NpcController> Cox() { return Member("cox"); }
inline Ref<NpcController> Daviro() { return Member("daviro"); }
inline Ref<NpcController> Dyson() { return Member("dyson"); }
inline Ref<NpcController> Ed() { return Member("ed"); }
// With two copies loaded, one switched off under an active parent scores 1 and one that is active
// under an active parent scores 2, so the second comes back, whichever was gathered first.
inline Ref<NpcController> Gary() { return Member("gary"); }
inline Ref<NpcController> Giffords() { return Member("giffords"); }
inline Ref<NpcController> Gonzalez() { return Member("gonzalez"); }
inline Ref<NpcController> Greg() { return Member("greg"); }
inline Ref<NpcController> Grindel() { return Member("grindel"); }
// TempleGuard asks for the same id, so at any one moment both names lead to the same character.
inline Ref<NpcController> Guard() { return Member("guard"); }
inline Ref<NpcController> HarborMaster() { return Member("harbor-master"); }
inline Ref<NpcController> Harry() { return Member("harry"); }
inline Ref<NpcController> Holloway() { return Member("holloway"); }
inline Ref<NpcController> Horace() { return Member("horace"); }
inline Ref<NpcController> Kim() { return Member("kim"); }
// Filed under "agent-kumar", while the neighbours' ids are their bare names.
inline Ref<NpcController> Kumar() { return Member("agent-kumar"); }
inline Ref<NpcController> Larren() { return Member("larren"); }
inline Ref<NpcController> Laura() { return Member("laura"); }
inline Ref<NpcController> Lila() { return Member("lila"); }
inline Ref<NpcController> Moon() { return Member("moon"); }
inline Ref<NpcController> Moore() { return Member("moore"); }
inline Ref<NpcController> Morten() { return Member("morten"); }
// A separate id from "moore": either can be in a scene without the other.
inline Ref<NpcController> MrsMoore() { return Member("mrs-moore"); }
inline Ref<NpcController> MrsNorton() { return Member("mrs-norton"); }
inline Ref<NpcController> MsCox() { return Member("ms-cox"); }
inline Ref<NpcController> MsHendricks() { return Member("ms-hendricks"); }
inline Ref<NpcController> Noah() { return Member("noah"); }
inline Ref<NpcController> OfficerBlack() { return Member("officer-black"); }
inline Ref<NpcController> OfficerMarquez() { return Member("officer-marquez"); }
inline Ref<NpcController> OfficerWong() { return Member("officer-wong"); }
inline Ref<NpcController> OfficerYang() { return Member("officer-yang"); }
inline Ref<NpcController> OxyVendor() { return Member("oxy-vendor"); }
inline Ref<NpcController> Pianist() { return Member("pianist"); }
inline Ref<NpcController> PortAi() { return Member("port-ai"); }
inline Ref<NpcController> Punk() { return Member("punk"); }
inline Ref<NpcController> Quinn() { return Member("quinn"); }
inline Ref<NpcController> Receptionist() { return Member("receptionist"); }
inline Ref<NpcController> Reporter() { return Member("reporter"); }
inline Ref<NpcController> Rob() { return Member("rob"); }
inline Ref<NpcController> Saito() { return Member("saito"); }
inline Ref<NpcController> Sheila() { return Member("sheila"); }
// The id is one word, with no hyphen between its halves.
inline Ref<NpcController> SmartHome() { return Member("smarthome"); }
inline Ref<NpcController> Smith() { return Member("smith"); }
inline Ref<NpcController> Teacher() { return Member("teacher"); }
// A second name for the id "guard". Whoever renames that id has to change Guard as well, or one of
// the two throws.
inline Ref<NpcController> TempleGuard() { return Member("guard"); }
inline Ref<NpcController> Thompson() { return Member("thompson"); }
inline Ref<NpcController> Vendor() { return Member("vendor"); }
inline Ref<NpcController> Waitress() { return Member("waitress"); }
inline Ref<NpcController> Williams() { return Member("williams"); }
inline Ref<NpcController> Woman() { return Member("woman"); }
inline Ref<NpcController> Yeung() { return Member("yeung"); }
inline Ref<NpcController> Yun() { return Member("yun"); }
// The cast is gathered from the scenes, not from this list. A further name needs just a line like
// these, with the npcId that the character carries in its scene.
inline Ref<NpcController> Zora() { return Member("zora"); }

}  // namespace sorvane::Cast
