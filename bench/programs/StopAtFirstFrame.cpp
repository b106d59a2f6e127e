// Preloaded into a program, this stops it when its first frame is drawn. So the game is measured just as it is shipped.

#include <GLES2/gl2.h>
#include <SDL_video.h>

#include <csignal>

extern "C" [[gnu::visibility("default")]] void SDL_GL_SwapWindow(SDL_Window* /*window*/) {
    glFinish();
    std::raise(SIGSTOP);
}
