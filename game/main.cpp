// Cellburst entry point.
#include "engine/app/Application.h"
#include "game/core/GameApp.h"

// The first three hooks capture options by reference, so the object handed to DeclareFlags is the
// same one Prepare and Boot receive. It is a local of main and outlives Run, whose result becomes
// the exit code.
int main(int argc, char** argv) {
    GameOptions options;
    engine::Application app;
    engine::Application::Hooks hooks;
    hooks.declareFlags = [&options](engine::CommandLine& cl) { GameApp::DeclareFlags(cl, options); };
    hooks.beforeWindow = [&options](engine::Application& a) { return GameApp::Prepare(a, options); };
    hooks.boot = [&options](engine::Application& a) { return GameApp::Boot(a, options); };
    hooks.afterFrame = [](engine::Application& a) { GameApp::AfterFrame(a); };
    hooks.shutdown = [](engine::Application& a) { GameApp::Shutdown(a); };
    return app.Run(argc, argv, hooks);
}
