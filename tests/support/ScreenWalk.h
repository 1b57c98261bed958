#pragma once

#include <QStringList>

namespace velmora::screenWalk {

/// Sets, for the signed-in user of the stand-in, what the way to each of `SIGNED_IN` would: the story, the
/// module and the campaign that were chosen, and the help page asked for.
void chooseContent();

/// The screens past Home that show content and pages, in an order in which each can be shown straight away
/// once `chooseContent` has run.
extern const QStringList SIGNED_IN;

/// Leaves a won result of each game to show, and a spin of the slot machine.
void finishGames();

} // namespace velmora::screenWalk
