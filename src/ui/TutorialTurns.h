// Tutorial cards take turns: one asked for while another is up waits until that one has closed. The cards, and what
// waits for them, belong to the story scene that asked for them.
#pragma once

#include "Game.h"

namespace sorvane::TutorialTurns {

/// Whether a card of either tutorial view is up, or is to come up in a frame as the next in turn.
bool ACardIsUp();
/// Queues what shows a card of `view`, for when the cards before it have closed.
void Wait(Component& view, std::function<void()> show);
/// The same, ahead of the cards that were waiting: for the next card of a series that the player is reading.
void WaitFirst(Component& view, std::function<void()> show);
/// Told by a view whose card has closed: the card first in turn comes up a frame later.
void CardClosed();

}  // namespace sorvane::TutorialTurns
