// The yardstick of start-up time and memory: shows a white OpenGL window, says so, and waits to be told to end.

#include "Benchmarks/SpriteScene.h"

#include <epoxy/gl.h>

#include <SDL.h>

#include <cstdio>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* const window = SDL_CreateWindow("Bare window", 0, 0, bench::SpriteScene::kWidth,
                                                bench::SpriteScene::kHeight, SDL_WINDOW_OPENGL);
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
        std::fprintf(stderr, "Cannot open an OpenGL window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Event event{};
    do {
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        std::puts("shown");
        std::fflush(stdout);
    } while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT);
    SDL_Quit();
}
