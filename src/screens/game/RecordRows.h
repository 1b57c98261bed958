#pragma once

#include "ui/RenderSprite.h"
#include "vos/CreditVO.h"
#include "vos/StatementVO.h"

namespace velmora {

// The rows of the history and credits lists: a heading over lines of a label and a value.

/// A past play of the driving game.
class PlayStatementItem : public RenderSprite
{
public:
    PlayStatementItem(double width, const StatementVO& statement);
};

/// A past play of the slot machine, with a line for each spin.
class PlayStatementItemNPS : public RenderSprite
{
public:
    PlayStatementItemNPS(double width, const StatementVO& statement);
};

/// A credit that has not been spent.
class PlayCreditItem : public RenderSprite
{
public:
    PlayCreditItem(double width, const CreditVO& credit);
};

} // namespace velmora
