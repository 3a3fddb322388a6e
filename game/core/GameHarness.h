#pragma once
// The harness lives in game/app; this name stays for existing includes.
#include "game/app/GameHarness.h"
