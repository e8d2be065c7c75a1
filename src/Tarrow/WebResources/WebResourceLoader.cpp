#include "Tarrow/WebResources/WebResourceLoader.h"

namespace Tarrow {

void WebResourceLoader::Finish(std::optional<Bytes> content) {
    content_ = std::move(content);
    finished_ = true;
    success_ = content_ && !content_->empty();
}

}  // namespace Tarrow
