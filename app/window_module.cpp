#include "app/window_module.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// The folder of the running program's own file, whatever the current folder or the name it was
// started by.
std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return ".";
    }
    const std::string file(path, std::size_t(length));
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? "." : file.substr(0, slash);
}

}  // namespace

int RunWindowModule(int argc, char* argv[], const StartRequest& request) {
    const std::string path = ProgramFolder() + '/' + kWindowModuleFile;
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        std::fprintf(stderr, "tubulao: não foi possível carregar as janelas: %s\n", dlerror());
        return 1;
    }
    const auto entry = reinterpret_cast<WindowModuleEntry>(dlsym(module, kWindowModuleEntry));
    if (entry == nullptr) {
        std::fprintf(stderr, "tubulao: %s não tem a entrada %s\n", path.c_str(), kWindowModuleEntry);
        return 1;
    }
    // The module stays loaded to the end: Qt's objects and its exit handlers live in it.
    return entry(argc, argv, request);
}
