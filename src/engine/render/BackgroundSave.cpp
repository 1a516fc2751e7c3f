#include "engine/render/BackgroundSave.h"

#include <SDL_thread.h>

namespace veltrow {

std::future<bool> saveInBackground(Image image, std::string path) {
    return std::async(std::launch::async, [image = std::move(image), path = std::move(path)] {
        const bool isWritten = image.save(path);
        SDL_TLSCleanup(); // SDL frees its error text only on threads of its own.
        return isWritten;
    });
}

} // namespace veltrow
