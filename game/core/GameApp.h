#pragma once
// The boot lives in game/app; this name stays for existing includes.
#include "game/app/GameApp.h"
