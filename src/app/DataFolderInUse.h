#pragma once
// Thrown by the app's assembly when another copy of the app holds the data folder: nothing in the folder
// has been read or written.

#include <stdexcept>
#include <string>

namespace HeartsApp {

class DataFolderInUse : public std::runtime_error {
public:
    DataFolderInUse(const std::string& folder, long holderProcessId)
        : std::runtime_error("The data folder " + folder + " is in use by another copy of Hearts" +
                             (holderProcessId > 0 ? " (process " + std::to_string(holderProcessId) + ")" : "") +
                             ". Close that copy and start again."),
          folder_(folder) {}

    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
};

}  // namespace HeartsApp
