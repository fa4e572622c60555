#include "app/window_module.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/missing_module_notice.h"

namespace {

// The folder of the running program's own file, whatever the current folder or the name (or link) it
// was started by; empty when the system does not tell.
std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    const std::string file(path, std::size_t(length));
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) {
        return {};
    }
    return slash == 0 ? std::string("/") : file.substr(0, slash);
}

int Incomplete(const std::string& why) {
    std::fprintf(stderr, "tubulao: o programa está incompleto, reinstale-o: %s\n", why.c_str());
    ShowMissingModuleNotice();
    return kIncompleteProgramExit;
}

// Where the build put the module, relative to the program's file.
std::string WindowModulePath(const std::string& programFolder) {
    return programFolder + '/' + TUBULAO_MODULE_DIR_FROM_PROGRAM + '/' + kWindowModuleFile;
}

}  // namespace

int RunWindowModule(int argc, char* argv[], const StartRequest& request) {
    const std::string folder = ProgramFolder();
    // Without the program's own folder a relative path would be taken from the current folder.
    if (folder.empty()) {
        return Incomplete("a pasta do programa é desconhecida");
    }
    const std::string path = WindowModulePath(folder);
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return Incomplete(dlerror());
    }
    const auto entry = reinterpret_cast<WindowModuleEntry>(dlsym(module, kWindowModuleEntry));
    if (entry == nullptr) {
        return Incomplete(path + " não tem a entrada " + kWindowModuleEntry);
    }
    // The module stays loaded to the end: Qt's objects and its exit handlers live in it.
    return entry(argc, argv, request);
}
