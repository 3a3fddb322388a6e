#pragma once
// The background id of the current level: `BgID` of the level table's row `CurLevel`.

/// 0 (with an error line) when the row is missing, so callers fall back to the first background.
int LevelBgID();
