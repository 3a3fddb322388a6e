#pragma once
// The obstacle kind: a common virus that other viruses are deflected by and that teamer hands never take.
#include "game/battle/viruses/VenomCommon.h"

class VenomObstacle : public VenomCommon {};
