/*
 * Starts rsvg-convert through the PATH with the caller's arguments, waits for it and turns its
 * exit status into true, false or an exception.
 */
#include "RsvgConvert.h"

#include <spawn.h>
#include <sys/wait.h>

#include "CardArtError.h"

extern char** environ;

bool RsvgConvert::Run(const std::vector<std::string>& arguments) {
    const std::string missing =
        std::string("cannot run rsvg-convert: install the Debian package ") + kPackage;
    std::vector<std::string> all = {"rsvg-convert"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv only borrows the strings' buffers, so all must be complete before this loop and outlive
    // the spawn call.
    for (auto& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "rsvg-convert", nullptr, nullptr, argv.data(), environ) != 0)
        throw CardArtError(missing);
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return false;
    // Some systems report a failed exec only through the child's exit status 127, so this counts
    // as not installed, like a failed spawn.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) throw CardArtError(missing);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
