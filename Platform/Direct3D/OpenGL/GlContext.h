#pragma once

#include "Platform/Direct3D/Types.h"

#include <memory>

struct SDL_Window;

namespace platform::d3d {

/// An OpenGL 3.3 core context on a window, which must outlive it.
class GlContext {
public:
    /// Says on standard error why it gives null.
    static std::unique_ptr<GlContext> Create(win32::WindowHandle window);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    /// No OpenGL call may be made when this fails.
    bool MakeCurrent();

    // These two need the context to be current.
    Size GetDrawableSize() const;
    void SwapBuffers();

private:
    explicit GlContext(SDL_Window* window);

    SDL_Window* mWindow;
    void* mContext = nullptr;
};

} // namespace platform::d3d
