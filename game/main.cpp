// Cellburst entry point.
#include "engine/app/Application.h"

int main(int argc, char** argv) {
    engine::Application app;
    engine::Application::Hooks hooks;
    return app.Run(argc, argv, hooks);
}
