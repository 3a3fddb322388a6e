#pragma once
// An invisible graphic: it draws nothing but takes pointer hits over its rect (a transparent touch area
// over a button or a panel).
#include "engine/ui/Graphic.h"

class EmptyImage : public engine::Graphic {
protected:
    void Draw(engine::DrawContext&, engine::Color) override {}
};
