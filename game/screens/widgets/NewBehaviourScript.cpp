/*
 * Turns a held pointer into a polyline: the press instantiates the template and empties its line,
 * then that frame and each later held frame append one point.
 */
#include "game/screens/widgets/NewBehaviourScript.h"

#include "engine/core/Fields.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Input.h"

void NewBehaviourScript::Deserialize(const nlohmann::json& fields) { engine::ReadField(fields, "target", target); }

void NewBehaviourScript::Update() {
    using engine::Input;
    if (Input::GetMouseButtonDown(0)) {
        clone = engine::Templates::Instantiate(target);
        // Without a copy or a renderer, line is null and the drawing below rests until the next
        // press.
        line = clone ? clone->GetComponent<engine::LineRenderer>() : nullptr;
        if (line) {
            line->startColor = engine::Color{1, 0, 0, 1};
            line->endColor = engine::Color{0, 0, 1, 1};
            line->startWidth = 0.2f;
            line->endWidth = 0.1f;
            line->positions.clear();
        }
        i = 0;
    }
    if (Input::GetMouseButton(0) && line) {
        // i counts the points, so the newest sits at i - 1: the first held frame sets the count to
        // 1 and writes index 0.
        i += 1;
        line->SetPositionCount(i);
        // The camera is orthographic: a point 15 units in front of it has the pointer's x and y.
        engine::Vec2 p = Input::ScreenToWorld(Input::mousePosition());
        line->SetPosition(i - 1, {p.x, p.y, 0});
    }
}
