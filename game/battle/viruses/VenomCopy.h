#pragma once
// Kind with behaviour of its own still to come; until then it moves, splits and dies as the common virus.
#include "game/battle/viruses/VenomCommon.h"

class VenomCopy : public VenomCommon {};
