#include "platform/fluidsynth_library.h"

#include <dlfcn.h>

namespace pelkora {

std::unique_ptr<FluidSynthLibrary> FluidSynthLibrary::open(const char* fileName, std::string& reason) {
    // Never unmapped: its sound servers' client libraries keep threads and
    // handlers that must not outlive their code.
    void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr) {
        const char* error = dlerror();
        reason = std::string("библиотека ") + fileName + " не загружается" +
                 (error != nullptr ? std::string(": ") + error : "");
        return nullptr;
    }
    std::unique_ptr<FluidSynthLibrary> library(new FluidSynthLibrary(handle));
#define PELKORA_FLUIDSYNTH_BIND(name)                                                \
    library->name = reinterpret_cast<decltype(library->name)>(dlsym(handle, #name)); \
    if (library->name == nullptr) {                                                  \
        reason = std::string("в библиотеке ") + fileName + " нет функции " #name;    \
        return nullptr;                                                              \
    }
    PELKORA_FLUIDSYNTH_FUNCTIONS(PELKORA_FLUIDSYNTH_BIND)
#undef PELKORA_FLUIDSYNTH_BIND
    // dlsym on a handle also searches the libraries it depends on.
    library->snd_lib_error_set_handler =
        reinterpret_cast<decltype(library->snd_lib_error_set_handler)>(dlsym(handle, "snd_lib_error_set_handler"));
    return library;
}

FluidSynthLibrary::~FluidSynthLibrary() { dlclose(handle_); }

}  // namespace pelkora
