/*
 * Makes an OpenGL context for an SDL window and passes size queries and swaps on to SDL. The
 * constructor reports failure by leaving mContext null, which Create turns into a null result.
 */
#include "Platform/Direct3D/OpenGL/GlContext.h"

#include "Platform/Win32/SdlWindow.h"

#include <SDL.h>

#include <cstdio>

namespace platform::d3d {

std::unique_ptr<GlContext> GlContext::Create(win32::WindowHandle window) {
    SDL_Window* const sdlWindow = win32::GetSdlWindow(window);
    if (sdlWindow == nullptr) {
        std::fputs("Cannot draw: the window is not on a display.\n", stderr);
        return nullptr;
    }
    std::unique_ptr<GlContext> context(new GlContext(sdlWindow));
    if (context->mContext == nullptr) {
        std::fprintf(stderr, "OpenGL 3.3 is needed but not available: %s\n", SDL_GetError());
        return nullptr;
    }
    // This applies to the current context, which creation has just made current; 0 means a swap
    // does not wait for the display's refresh.
    SDL_GL_SetSwapInterval(0);
    return context;
}

GlContext::GlContext(SDL_Window* window) : mWindow(window) {
    // SDL reads the attributes when it creates the context, so they must be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    mContext = SDL_GL_CreateContext(window);
}

GlContext::~GlContext() {
    if (mContext != nullptr) {
        SDL_GL_DeleteContext(mContext);
    }
}

bool GlContext::MakeCurrent() {
    return SDL_GL_GetCurrentContext() == mContext || SDL_GL_MakeCurrent(mWindow, mContext) == 0;
}

Size GlContext::GetDrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(mWindow, &width, &height);
    return {static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
}

void GlContext::SwapBuffers() {
    SDL_GL_SwapWindow(mWindow);
}

} // namespace platform::d3d
