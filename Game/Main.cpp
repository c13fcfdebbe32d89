/*
 * Hands the command line and the game's CreateApplication to the application framework, whose
 * result becomes the exit code.
 */
#include "Core/App/WinMain.h"
#include "Game/Shell/Game.h"

int main(int argc, char** argv) {
    return app::WinMain(argc, argv, &CreateApplication);
}
