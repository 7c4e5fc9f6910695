// Tutorial cards take turns: one asked for while another is up waits until that one has closed.
#pragma once

#include "Game.h"

namespace sorvane::TutorialTurns {

/// Whether a card of either tutorial view is up.
bool ACardIsUp();
/// Queues what shows a card of `view`, for when the cards before it have closed.
void Wait(Component& view, std::function<void()> show);
/// Told by a view whose card has closed: the card that has waited longest comes up a frame later.
void CardClosed();

}  // namespace sorvane::TutorialTurns
