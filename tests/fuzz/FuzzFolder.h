#pragma once
// A fresh folder for the readers that take a file, made once per fuzz process. Writes are plain
// (no sync, no rename): the fuzzer writes thousands of files a second and a crash loses nothing here.

#include <fstream>
#include <string>
#include <string_view>

#include "TempFolder.h"

class FuzzFolder {
public:
    static FuzzFolder& Instance() {
        static FuzzFolder folder;
        return folder;
    }

    const std::string& Path() const { return folder_.Path(); }
    std::string operator/(const std::string& name) const { return folder_ / name; }

    // The file's path, its content replaced by `text`.
    std::string Write(const std::string& name, std::string_view text) const {
        const std::string path = folder_ / name;
        WriteFile(path, text);
        return path;
    }
    static void WriteFile(const std::string& path, std::string_view text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
    }

private:
    FuzzFolder() = default;
    TempFolder folder_;
};
